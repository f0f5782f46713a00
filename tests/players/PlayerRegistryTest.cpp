// Players.dat: the 52-byte record layout, loading, saving, removing and finding players, a damaged file,
// and a failed write that must leave the old file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>

#include "core/TestSupport.h"
#include "players/DataFileError.h"
#include "players/PlayerRegistry.h"
#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::players {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Each value is pushed on its own because a string made from a literal would end at its first zero
// byte.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// "Ola", set "Tervasol1-1", level 3, moves 1000, balls 12, pushes -1.
const std::string kOlaBytes =
    Bytes({3,  'O', 'l', 'a', 0,    0,    0,   0,   0,   0,   0,   0,   0,    0,    0,  // name
           11, 'T', 'e', 'r', 'v',  'a',  's', 'o', 'l', '1', '-', '1', 0,    0,    0,    0,
           0,  0,   0,   0,   0,  // levelSet
           3,  0,   0,   0,   0xE8, 0x03, 0,   0,   12,  0,   0,   0,   0xFF, 0xFF, 0xFF, 0xFF});
// The 52 bytes are 1 + 14 for the name, 1 + 20 for the set and four 4-byte numbers, lowest byte
// first: 1000 is 0x3E8, stored as E8 03 00 00, and -1 is four FF bytes.
const PlayerRecord kOla{"Ola", "Tervasol1-1", 3, 1000, 12, -1};

PlayerRecord Named(const std::string& name) {
    return {name, "Set", 1, 0, 0, 0};
}

TEST(PlayerRecordLayout, GoldenBytesBothWays) {
    ASSERT_EQ(kOlaBytes.size(), kPlayerRecordSize);
    EXPECT_EQ(AsString(EncodePlayerRecord(kOla)), kOlaBytes);
    EXPECT_EQ(DecodePlayerRecord(reinterpret_cast<const std::uint8_t*>(kOlaBytes.data())), kOla);
}

TEST(PlayerRecordLayout, LongTextsAreCutAndStrayBytesIgnored) {
    // The name has 15 characters and room for 14, the set 25 and room for 20. Both are cut without
    // an error, and the record keeps its size.
    const PlayerRecord longer{"Fourteen_chars+", std::string(25, 's'), 1, 0, 0, 0};
    const auto bytes = EncodePlayerRecord(longer);
    ASSERT_EQ(bytes.size(), kPlayerRecordSize);
    const PlayerRecord back = DecodePlayerRecord(bytes.data());
    EXPECT_EQ(back.name, "Fourteen_chars");
    EXPECT_EQ(back.levelSet, std::string(20, 's'));

    // Bytes after a text's length mean nothing; a length beyond the capacity reads no further than it.
    std::string damaged = kOlaBytes;
    // Byte 5 lies behind the three letters of "Ola", so it is ignored.
    damaged[5] = 'X';
    // Byte 15 is the set's length. 200 is more than the 20 bytes of room, so just those 20 are
    // read: the 11 letters and 9 zero bytes. The level after them still reads 3, because the
    // fields sit at fixed places.
    damaged[15] = static_cast<char>(200);
    const PlayerRecord read = DecodePlayerRecord(reinterpret_cast<const std::uint8_t*>(damaged.data()));
    EXPECT_EQ(read.name, "Ola");
    EXPECT_EQ(read.levelSet, std::string("Tervasol1-1") + std::string(9, '\0'));
    EXPECT_EQ(read.level, 3);
}

class Registry : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    PlayerRegistry registry;
    void SetUp() override { registry.filePath = folder.File("Players.dat"); }
};

TEST_F(Registry, MissingFileIsCreatedEmpty) {
    LoadPlayers(registry);
    EXPECT_EQ(registry.PlayerCount(), 0);
    ASSERT_TRUE(std::filesystem::exists(registry.filePath));
    EXPECT_EQ(std::filesystem::file_size(registry.filePath), 0u);
}

TEST_F(Registry, SaveWritesTheRecordsInOrderAndLoadReadsThemBack) {
    LoadPlayers(registry);
    registry.players = {kOla, {"ola", "Other", 1, 2, 3, 4}};
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(ReadBytes(registry.filePath).substr(0, 52), kOlaBytes);
    // Two records of 52 bytes and nothing else: the file has no header and no count, so its size
    // gives the number of players.
    EXPECT_EQ(std::filesystem::file_size(registry.filePath), 104u);

    PlayerRegistry again;
    again.filePath = registry.filePath;
    LoadPlayers(again);
    EXPECT_EQ(again.players, registry.players);
    EXPECT_FALSE(again.damagedFileNotice);
}

TEST_F(Registry, SaveWritesNothingWhenTheFileIsGone) {
    LoadPlayers(registry);
    registry.players = {kOla};
    // A file removed since the load is not made again. SavePlayers returns false instead of
    // throwing, so a caller learns of it only from the result.
    std::filesystem::remove(registry.filePath);
    EXPECT_FALSE(SavePlayers(registry));
    EXPECT_FALSE(std::filesystem::exists(registry.filePath));
}

TEST_F(Registry, FindIsExactAndCaseSensitive) {
    // Two records share a name on purpose: the search gives the first index, 0. Neither the
    // shorter "Ol" nor "Ola " with its trailing space matches.
    registry.players = {Named("Ola"), Named("ola"), Named("Ola")};
    EXPECT_EQ(FindPlayer(registry, "Ola"), 0);
    EXPECT_EQ(FindPlayer(registry, "ola"), 1);
    EXPECT_FALSE(FindPlayer(registry, "OLA").has_value());
    EXPECT_FALSE(FindPlayer(registry, "Ol").has_value());
    EXPECT_TRUE(PlayerExists(registry, "ola"));
    EXPECT_FALSE(PlayerExists(registry, "Ola "));
}

TEST_F(Registry, RemoveClosesTheGapSavesAndFollowsThePlayerInPlay) {
    struct Case {
        std::int32_t remove;
        std::int32_t currentBefore;
        std::vector<std::string> left;
        std::int32_t currentAfter;
    };
    // currentPlayer is an index, so it has to follow when the gap closes. With C in play at 2,
    // removing A at 0 moves it to 1, removing D at 3 leaves it, and removing C itself gives
    // kNoPlayer. With no one in play, removing B must not shift kNoPlayer as if it were an index.
    for (const Case& c :
         {Case{0, 2, {"B", "C", "D"}, 1}, Case{3, 2, {"A", "B", "C"}, 2},
          Case{2, 2, {"A", "B", "D"}, kNoPlayer}, Case{1, kNoPlayer, {"A", "C", "D"}, kNoPlayer}}) {
        LoadPlayers(registry);
        registry.players = {Named("A"), Named("B"), Named("C"), Named("D")};
        registry.currentPlayer = c.currentBefore;
        ASSERT_TRUE(RemovePlayer(registry, c.remove));
        // Read back through a second registry, because RemovePlayer has to save by itself: no
        // SavePlayers is called here.
        PlayerRegistry onDisk;
        onDisk.filePath = registry.filePath;
        LoadPlayers(onDisk);
        std::vector<std::string> names;
        for (const auto& record : onDisk.players) {
            names.push_back(record.name);
        }
        EXPECT_EQ(names, c.left) << "removing " << c.remove;
        EXPECT_EQ(registry.currentPlayer, c.currentAfter) << "removing " << c.remove;
    }
    // Indexes beyond either end are refused and remove no one, so the three players left by the
    // last case are still there.
    EXPECT_FALSE(RemovePlayer(registry, 7));
    EXPECT_FALSE(RemovePlayer(registry, -1));
    EXPECT_EQ(registry.PlayerCount(), 3);
}

TEST_F(Registry, DamagedFileKeepsWholeRecordsAndABackupBeforeTheFirstRewrite) {
    // 111 bytes: two whole records and 7 bytes that do not make a third. The load keeps the two,
    // raises the notice and leaves the copy to the first save.
    const std::string damaged = kOlaBytes + kOlaBytes + "partial";
    WriteBytes(registry.filePath, damaged);
    LoadPlayers(registry);
    EXPECT_EQ(registry.PlayerCount(), 2);
    EXPECT_TRUE(registry.damagedFileNotice);
    EXPECT_FALSE(std::filesystem::exists(registry.filePath + ".bak"));

    registry.players.pop_back();
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(ReadBytes(registry.filePath + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(registry.filePath), kOlaBytes);

    // Only the damaged file is kept: later saves leave the backup alone.
    registry.players.clear();
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(ReadBytes(registry.filePath + ".bak"), damaged);
}

// Limits the size of files this process may write, so a write fails for real even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. When it is
        // ignored, the write fails with an error that the code under test can handle. This comes
        // before the limit is lowered, so the signal cannot strike in between.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is changed, on a copy of the old values. The hard limit stays, so
        // the destructor can raise the soft one again without special rights.
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the limit goes back while the signal is still ignored, and only then does
    // the old handler return.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(Registry, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    LoadPlayers(registry);
    registry.players = {kOla};
    ASSERT_TRUE(SavePlayers(registry));
    registry.players = {kOla, kOla, kOla};
    {
        // Three records take 156 bytes, over the limit of 100, so the new content cannot be
        // written whole. The block ends before the checks, and the limit with it.
        FileSizeLimit limit(100);
        EXPECT_THROW(SavePlayers(registry), DataFileError);
    }
    EXPECT_EQ(ReadBytes(registry.filePath), kOlaBytes);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"Players.dat"});
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::filesystem::perms Mode(const std::string& path) {
    return std::filesystem::status(path).permissions();
}

TEST_F(Registry, AReadOnlyFileIsRefusedNotReplaced) {
    using std::filesystem::perms;
    WriteBytes(registry.filePath, kOlaBytes);
    // Loaded first, so that the refusal below comes from the file's mode and not from NotLoaded.
    LoadPlayers(registry);
    registry.players.push_back(Named("Nowy"));
    std::filesystem::permissions(registry.filePath,
                                 perms::owner_read | perms::group_read | perms::others_read);
    // Renaming a new file over the old one needs only a writable folder, so the system would not
    // stop it; the save has to look at the file's own mode.
    try {
        SavePlayers(registry);
        FAIL() << "a read-only file was replaced";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.Problem(), DataFileProblem::ReadOnly);
        EXPECT_NE(std::string(e.what()).find(registry.filePath), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(registry.filePath), kOlaBytes);
    EXPECT_EQ(Mode(registry.filePath), perms::owner_read | perms::group_read | perms::others_read);
    EXPECT_EQ(FilesIn(folder.Folder()), std::vector<std::string>{"Players.dat"});
}

TEST_F(Registry, ARewriteKeepsTheFilesModeAndWritesThroughALink) {
    using std::filesystem::perms;
    // A private file keeps its mode.
    LoadPlayers(registry);
    // A new file's mode would come from the process's mask, so a rewrite has to carry the old
    // file's owner-only permissions over.
    std::filesystem::permissions(registry.filePath, perms::owner_read | perms::owner_write);
    registry.players = {kOla};
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(Mode(registry.filePath), perms::owner_read | perms::owner_write);

    // A link to a file elsewhere stays a link; the file it points to gets the content, in its folder.
    const std::string real = folder.File("elsewhere/real.dat");
    WriteBytes(real, "");
    std::filesystem::remove(registry.filePath);
    // The relative target is taken from the folder of the link. Renaming a new file onto the
    // link's own name would replace the link, so the rewrite has to work on the file it points to.
    std::filesystem::create_symlink("elsewhere/real.dat", registry.filePath);
    registry.players = {kOla, kOla};
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_TRUE(std::filesystem::is_symlink(registry.filePath));
    EXPECT_EQ(ReadBytes(real), kOlaBytes + kOlaBytes);
    EXPECT_EQ(FilesIn(folder.File("elsewhere")), std::vector<std::string>{"real.dat"});
}

// Only names of the game's own temporaries go; a player's own copies, however alike, stay.
TEST_F(Registry, StartUpRemovesOnlyTheTemporariesAnInterruptedRewriteLeft) {
    // Only the first two go: the data file's name or its .bak, six letters or digits, and the
    // ending. The others each break that form, for example by the "-" in ab-123 or the "~" after
    // the ending.
    for (const char* name :
         {"Players.dat.Ab12Cd.ballpush-temp", "Players.dat.bak.XyZ789.ballpush-temp", "Players.dat.Ab12Cd",
          "Players.dat.backup", "Players.dat.old123", "Players.dat.ab-123.ballpush-temp",
          "Players.dat.Ab12Cd.ballpush-temp~", "Players.dat.txt", "Other.dat.Ab12Cd.ballpush-temp"}) {
        WriteBytes(folder.File(name), "left over");
    }
    // The name fits the form, since "Folder" has six letters, but this is a folder and must stay.
    std::filesystem::create_directories(folder.File("Players.dat.Folder.ballpush-temp"));
    LoadPlayers(registry);
    EXPECT_EQ(
        FilesIn(folder.Folder()),
        (std::vector<std::string>{"Other.dat.Ab12Cd.ballpush-temp", "Players.dat", "Players.dat.Ab12Cd",
                                  "Players.dat.Ab12Cd.ballpush-temp~", "Players.dat.Folder.ballpush-temp",
                                  "Players.dat.ab-123.ballpush-temp", "Players.dat.backup",
                                  "Players.dat.old123", "Players.dat.txt"}));
}

// A file that cannot be read at start-up is named in the error and is never overwritten afterwards.
TEST_F(Registry, AFileThatCannotBeReadIsNamedAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        DataFileProblem problem;
        const char* english;
        const char* polish;
    };
    // One record over the limit: 1040000 bytes hold 20000 records of 52, and one more makes the
    // 1040052 given in the messages.
    const std::string tooLarge(kMaxPlayersFileSize + kPlayerRecordSize, 'x');
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); },
         DataFileProblem::NotAFile, ": it is a folder, not a file", ": to jest folder, a nie plik"},
        {"more than the players limit", [&](const std::string& p) { WriteBytes(p, tooLarge); },
         DataFileProblem::TooLarge,
         " (1040052 bytes, at most 1040000 are allowed; the file was left as it is)",
         " (1040052 bajt\xF3w, a dozwolone jest najwy\xBF"
         "ej 1040000; plik pozostawiono bez zmian)"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(registry.filePath);
        c.make(registry.filePath);
        try {
            LoadPlayers(registry);
            FAIL() << c.what << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.Problem(), c.problem) << c.what;
            EXPECT_EQ(e.Path(), registry.filePath) << c.what;
            EXPECT_EQ(std::string(e.what()),
                      (c.problem == DataFileProblem::TooLarge ? "The file is too large: "
                                                              : "Cannot read the file ") +
                          registry.filePath + c.english);
            EXPECT_EQ(text::Render(e.Message(), text::kPolish),
                      (c.problem == DataFileProblem::TooLarge ? "Plik jest za du\xBFy: "
                                                              : "Nie mo\xBFna odczyta\xE6 pliku ") +
                          registry.filePath + c.polish);
        }
        // In the second round the registry still held "Nowy" from the first, so a load that fails
        // also has to empty the list.
        EXPECT_EQ(registry.PlayerCount(), 0) << c.what;
        // A new player made afterwards is not written over the records never read.
        registry.players.push_back(Named("Nowy"));
        try {
            SavePlayers(registry);
            FAIL() << c.what << ": saved over a file never read";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.Problem(), DataFileProblem::NotLoaded) << c.what;
            EXPECT_NE(std::string(e.what()).find(registry.filePath), std::string::npos) << c.what;
        }
    }
    EXPECT_EQ(ReadBytes(registry.filePath), tooLarge);

    // Exactly at the limit the file is read.
    WriteBytes(registry.filePath, std::string(kMaxPlayersFileSize, '\0'));
    // The registry whose saves were just refused can save again, because a load that succeeds
    // lifts the refusal. Records made of zero bytes count as players too.
    LoadPlayers(registry);
    EXPECT_EQ(registry.PlayerCount(), static_cast<std::int32_t>(kMaxPlayers));
    EXPECT_TRUE(SavePlayers(registry));
}

TEST_F(Registry, PendingBackupIsMadeOnRequest) {
    const std::string damaged = kOlaBytes + "partial";
    WriteBytes(registry.filePath, damaged);
    LoadPlayers(registry);
    ASSERT_TRUE(registry.backupPending);
    KeepPendingBackup(registry);
    EXPECT_FALSE(registry.backupPending);
    EXPECT_EQ(ReadBytes(registry.filePath + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(registry.filePath), damaged);  // the file itself waits for its first rewrite
}

TEST_F(Registry, UnwritableFolderRaisesAnError) {
    // LoadPlayers creates a missing file but not the folder it should lie in, so this throws.
    registry.filePath = folder.File("no-such-folder/Players.dat");
    EXPECT_THROW(LoadPlayers(registry), DataFileError);
}

}  // namespace
}  // namespace bp::players
