// Start.dat: the 32-byte layout, the default record on a first run, applying a stored record with its
// checks, a damaged file, and the settings' set path.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "core/TestSupport.h"
#include "players/DataFileError.h"
#include "players/SkinName.h"
#include "players/StartFile.h"

namespace bp::players {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Checks how the start record, the settings and the skin name move between memory and disk.
// Expected bytes come from kDefaultRecord, spelled out by hand, and from StartBytes, which runs
// the encoder itself; the golden test ties the two together, so later tests can build files with
// StartBytes. The fixture gives each test a new folder and a Settings rooted in it. Most of its
// tests put bytes on disk, call a reader, then compare the outcome, the settings and what is left
// on disk.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        // Appending byte by byte keeps zeros, at which a plain C string would end.
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

// One length byte (11), a 14-byte name field padded with three zeros, and one fill byte bring the
// numbers to offset 16. Four little-endian 32-bit values follow: skin 1, language 0, music 1,
// effects 1.
const std::string kDefaultRecord =
    Bytes({11, 'T', 'e', 'r', 'v', 'a', 's', 'o', 'l', '1', '-', '1', 0, 0, 0,  // set
           0,                                                                   // fill
           1,  0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   1, 0, 0, 0});

std::string StartBytes(const std::string& set, std::int32_t skin, std::int32_t language, std::int32_t music,
                       std::int32_t effects) {
    const auto bytes = EncodeStartRecord({set, skin, language, music, effects});
    return std::string(bytes.begin(), bytes.end());
}

TEST(StartRecordLayout, GoldenBytesBothWays) {
    // Must stop the test on a mismatch: the decoder below gets a bare pointer without a length.
    ASSERT_EQ(kDefaultRecord.size(), kStartRecordSize);
    EXPECT_EQ(StartBytes("Tervasol1-1", 1, 0, 1, 1), kDefaultRecord);
    EXPECT_EQ(DecodeStartRecord(reinterpret_cast<const std::uint8_t*>(kDefaultRecord.data())), StartRecord{});
    // Fifteen characters against a field of fourteen: the "!" is dropped and the length byte says
    // 14, not 15.
    const std::string cut = StartBytes("FifteenLetters!", 4, 1, 0, 0);
    EXPECT_EQ(cut.substr(0, 16), Bytes({14}) + "FifteenLetters" + Bytes({0}));
    EXPECT_EQ(cut.substr(16), Bytes({4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

class StartFileTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    // Declared after folder because members are built in order and this one needs the folder's
    // path.
    Settings settings{folder.Folder()};
    std::string Path() const { return folder.File("Start.dat"); }
};

TEST_F(StartFileTest, MissingFileGetsTheDefaultRecordAndAppliesNothing) {
    EXPECT_EQ(ReadStartFile(settings, folder.Folder()), StartFileOutcome::Created);
    EXPECT_EQ(ReadBytes(Path()), kDefaultRecord);
    EXPECT_EQ(settings.Language, 1);  // this run stays English; the next one reads Polish
    EXPECT_TRUE(settings.EffectsOn);

    // A second Settings stands for the next run; its Language starts at 1, so the 0 below can only
    // come from the file just created.
    Settings next{folder.Folder()};
    EXPECT_EQ(ReadStartFile(next, folder.Folder()), StartFileOutcome::Applied);
    EXPECT_EQ(next.Language, 0);
    EXPECT_FALSE(next.MusicOn);  // stored music is never applied
}

TEST_F(StartFileTest, StoredValuesAreAppliedWithOutOfRangeOnesReplaced) {
    struct Case {
        std::int32_t skin, language, effects;
        std::int32_t expectSkin, expectLanguage;
        bool expectEffects;
    };
    // Skins 5 and 2 are kept, while 0 and -3 become 1. Languages 0 and 1 are kept, while 2 and -1
    // become 1, not the nearest valid value. Effects 7 counts as on, as any nonzero value here
    // does.
    for (const Case& c : {Case{5, 0, 0, 5, 0, false}, Case{2, 1, 1, 2, 1, true}, Case{0, 2, 7, 1, 1, true},
                          Case{-3, -1, 1, 1, 1, true}}) {
        WriteBytes(Path(),
                   StartBytes("MySet", c.skin, c.language, 1, c.effects) + "trailing bytes are ignored");
        Settings s{folder.Folder()};
        EXPECT_EQ(ReadStartFile(s, folder.Folder()), StartFileOutcome::Applied);
        EXPECT_EQ(s.LevelSetName(), "MySet");
        EXPECT_EQ(s.LevelSetPath(), folder.Folder() + "Levels/MySet.slc");
        EXPECT_EQ(s.SkinIndex, c.expectSkin);
        EXPECT_EQ(s.Language, c.expectLanguage);
        EXPECT_EQ(s.EffectsOn, c.expectEffects);
        EXPECT_FALSE(s.MusicOn);
    }
}

TEST_F(StartFileTest, ShortFileIsKeptAsBackupAndTreatedAsMissing) {
    // Twenty bytes hold the complete name and skin number but no language, music or effects.
    const std::string damaged = kDefaultRecord.substr(0, 20);
    WriteBytes(Path(), damaged);
    // 3 differs from both the start value and the stored 1, so applying either would show.
    settings.SkinIndex = 3;
    EXPECT_EQ(ReadStartFile(settings, folder.Folder()), StartFileOutcome::Damaged);
    EXPECT_EQ(ReadBytes(Path() + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(Path()), kDefaultRecord);
    EXPECT_EQ(settings.SkinIndex, 3);
}

TEST_F(StartFileTest, AFolderInItsPlaceIsNamedInTheErrorAndAStaleTemporaryGoes) {
    std::filesystem::create_directories(Path());
    WriteBytes(Path() + ".q1W2e3.ballpush-temp", "left by a rewrite that never finished");
    try {
        ReadStartFile(settings, folder.Folder());
        // Without this, a call that returned normally would skip the handler and the test would
        // pass.
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot read the file " + Path() + ": it is a folder, not a file");
    }
    // The leftover is removed even though the read itself ends in an exception.
    EXPECT_FALSE(std::filesystem::exists(Path() + ".q1W2e3.ballpush-temp"));
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    // Writing the settings fails the same clear way and leaves nothing behind.
    try {
        WriteStartFile(settings, folder.Folder());
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_NE(std::string(e.what()).find(Path()), std::string::npos) << e.what();
    }
    // Counts the folder's entries; the one left is the Start.dat folder itself, so neither a
    // temporary nor a backup was added.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(StartFileTest, OnlyTheRecordIsReadFromALongFile) {
    // 8 << 20 puts 8,388,608 bytes behind the 32-byte record; they must not make the file count as
    // damaged.
    WriteBytes(Path(), StartBytes("MySet", 2, 0, 1, 1) + std::string(8 << 20, 'x'));
    EXPECT_EQ(ReadStartFile(settings, folder.Folder()), StartFileOutcome::Applied);
    EXPECT_EQ(settings.LevelSetName(), "MySet");
}

TEST_F(StartFileTest, WriteStoresTheCurrentSettings) {
    // Sixteen characters, stored as the first fourteen. The other values all differ from the start
    // values, so a field left unwritten would show.
    settings.SetLevelSetName("A set named long");
    settings.SkinIndex = 2;
    settings.Language = 0;
    settings.MusicOn = true;
    settings.EffectsOn = false;
    WriteStartFile(settings, folder.Folder());
    EXPECT_EQ(ReadBytes(Path()), StartBytes("A set named lo", 2, 0, 1, 0));
}

TEST_F(StartFileTest, TheStoredLanguageIsReadWithoutWritingAnything) {
    EXPECT_EQ(StoredLanguage(folder.Folder()), 1);  // no Start.dat: English, and none is written
    EXPECT_FALSE(std::filesystem::exists(folder.File("Start.dat")));
    testing::WriteBytes(folder.File("Start.dat.AbC123.ballpush-temp"), "left by a save in progress");
    const auto polish = EncodeStartRecord({"Tervasol1-1", 1, 0, 1, 1});
    testing::WriteBytes(folder.File("Start.dat"), std::string(polish.begin(), polish.end()));
    EXPECT_EQ(StoredLanguage(folder.Folder()), 0);
    // another game's temporary stays
    EXPECT_TRUE(std::filesystem::exists(folder.File("Start.dat.AbC123.ballpush-temp")));
    // ReadStartFile would back up and replace such a file; StoredLanguage only falls back to
    // English and leaves the bytes alone.
    testing::WriteBytes(folder.File("Start.dat"), "short");
    EXPECT_EQ(StoredLanguage(folder.Folder()), 1);
    EXPECT_EQ(testing::ReadBytes(folder.File("Start.dat")), "short");
}

TEST(SettingsTest, StartValuesAndThePathFollowingTheName) {
    Settings s{"/games/bp/"};
    EXPECT_EQ(s.Language, 1);
    EXPECT_FALSE(s.MusicOn);
    EXPECT_TRUE(s.EffectsOn);
    EXPECT_EQ(s.SkinIndex, 1);
    EXPECT_EQ(s.LevelSetName(), "Tervasol1-1");
    EXPECT_EQ(s.LevelSetPath(), "/games/bp/Levels/Tervasol1-1.slc");
    s.SetLevelSetName("Other");
    EXPECT_EQ(s.LevelSetPath(), "/games/bp/Levels/Other.slc");
}

TEST(SettingsTest, OnlyPlainFileNamesAreSetNames) {
    // Three dots are an ordinary name; of the names made of dots, "." and ".." are the ones
    // refused below.
    for (const char* good : {"Tervasol1-1", "a.b", "...", "Zestaw ąę"}) {
        EXPECT_TRUE(IsSafeLevelSetName(good)) << good;
    }
    // Strings with an explicit length are needed for the last entry: as a C string it would end at
    // the zero byte and become the valid name "a".
    for (const std::string& bad :
         std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", "/abs", std::string("a\0b", 3)}) {
        EXPECT_FALSE(IsSafeLevelSetName(bad)) << bad;
    }
}

// Skin.dat, the chosen skin's name beside Start.dat's number: written whole, read back, and anything that
// cannot be a skin's name read as none, so that the number stands.
TEST_F(StartFileTest, TheSkinsNameIsReadBackAndAnythingElseCountsAsNoName) {
    EXPECT_EQ(ReadSkinName(folder.Folder()), "");  // no file
    WriteSkinName("Night", folder.Folder());
    EXPECT_EQ(ReadBytes(folder.File("Skin.dat")), "Night\n");
    EXPECT_EQ(ReadSkinName(folder.Folder()), "Night");

    struct Case {
        const char* what;
        std::string bytes;
        std::string name;
    };
    // The Polish letters are single Windows-1250 bytes and must come back unchanged. One line end
    // is stripped, but text after it voids the whole name.
    const Case cases[] = {
        {"without a line end", "Meadow", "Meadow"},
        {"a name with spaces and Polish letters", "Z\xB3ota \xBF\xF3\xB3\xE6\n", "Z\xB3ota \xBF\xF3\xB3\xE6"},
        {"empty", "", ""},
        {"a line end only", "\n", ""},
        {"a path", "../Night\n", ""},
        {"a parent folder", "..\n", ""},
        {"a control byte", std::string("Ni\0ght\n", 7), ""},
        {"two lines", "Night\nMeadow\n", ""},
        {"longer than a file name", std::string(256, 'a'), ""},
        {"far too long", std::string(100000, 'a'), ""},
    };
    for (const Case& c : cases) {
        WriteBytes(folder.File("Skin.dat"), c.bytes);
        EXPECT_EQ(ReadSkinName(folder.Folder()), c.name) << c.what;
    }
    // The file from the last case must go first, or no folder could be created under its name.
    std::filesystem::remove(folder.File("Skin.dat"));
    std::filesystem::create_directory(folder.File("Skin.dat"));
    EXPECT_EQ(ReadSkinName(folder.Folder()), "");  // a folder in its place
}

}  // namespace
}  // namespace bp::players
