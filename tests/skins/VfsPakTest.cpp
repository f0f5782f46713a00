// The package reader against archives built byte by byte: header, directory, lookup, extraction, and the
// files it must refuse.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "SkinTestSupport.h"
#include "skins/VfsPAK.h"

namespace bp::skins {
namespace {

using testing::Entry;
using testing::Header;
using testing::Package;
using testing::ScratchFolder;

// Checks TVfsPAK from the outside: each test shapes a file in a scratch folder, opens it and
// compares what the reader reports. Three outcomes are kept apart throughout: Open returns false
// for a foreign magic, PakError is thrown for damaged or inaccessible files, and an unknown name
// gives an empty optional. Open without an access argument needs a writable file and holds it
// exclusively, which is why several tests depend on when a reader goes out of scope.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

class VfsPakTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so file names may repeat between tests. The
    // folder outlives the readers declared in a test body.
    ScratchFolder folder;
};

TEST_F(VfsPakTest, EmptyFileBecomesAnEmptyArchive) {
    const auto path = folder.Write("Empty.skv", {});
    TVfsPAK pak;
    ASSERT_TRUE(pak.Open(path));
    EXPECT_EQ(pak.EntryCount(), 0);
    EXPECT_FALSE(pak.Extract("Info.txt").has_value());
    // The file is read back while the package is still open, so Open itself must have put the
    // 12-byte header on disk, with the directory at 12 and no entries.
    EXPECT_EQ(folder.Read(path), Header("PACK", 12, 0));
}

TEST_F(VfsPakTest, FileShorterThanAHeaderIsAReadError) {
    const auto full = Header("PACK", 12, 0);
    // Length 0 is left out because an empty file is accepted, and 12 because that is a complete
    // header.
    for (std::size_t length = 1; length < 12; ++length) {
        const auto path = folder.Write("Short.skv", {full.begin(), full.begin() + static_cast<long>(length)});
        TVfsPAK pak;
        try {
            pak.Open(path);
            ADD_FAILURE() << length << " bytes were accepted";
        } catch (const PakError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(VfsPakTest, WrongMagicIsRejectedAndTheFileClosed) {
    // The cases differ from the right magic in letter case or in the last byte alone, so all four
    // bytes must match exactly. The explicit length 4 keeps the zero byte, at which a plain
    // literal would end.
    for (std::string_view magic :
         {std::string_view("pack"), std::string_view("PAC\0", 4), std::string_view("PACX")}) {
        // Offset and length describe the one entry that follows correctly, which leaves the magic
        // as the reason for refusal.
        auto bytes = Header(magic, 12, 128);
        Append(bytes, Entry("Info.txt", 0, 4));
        const auto path = folder.Write("Other.skv", bytes);
        TVfsPAK pak;
        EXPECT_FALSE(pak.Open(path));
        EXPECT_FALSE(pak.IsOpen());
        EXPECT_TRUE(pak.Names().empty());
        EXPECT_FALSE(pak.Contains("Info.txt"));
        EXPECT_FALSE(pak.Extract("Info.txt").has_value());
        // Closed means unlocked: another reader gets at the file and reaches the same verdict.
        TVfsPAK again;
        EXPECT_FALSE(again.Open(path));
    }
}

TEST_F(VfsPakTest, DirectoryLengthCountsWholeEntriesOnly) {
    struct Case {
        std::int32_t dirLength;
        std::int32_t entries;
    };
    // The file always holds two entries, and the length decides how many count: 200 / 128 gives 1,
    // and 127 / 128 gives 0. A negative length means an empty directory, not an error.
    for (const Case c :
         {Case{200, 1}, Case{0, 0}, Case{127, 0}, Case{-128, 0}, Case{-200, 0}, Case{256, 2}}) {
        auto bytes = Header("PACK", 12, c.dirLength);
        Append(bytes, Entry("first", 0, 0));
        Append(bytes, Entry("second", 0, 0));
        TVfsPAK pak;
        ASSERT_TRUE(pak.Open(folder.Write("Dir.skv", bytes))) << c.dirLength;
        EXPECT_EQ(pak.EntryCount(), c.entries) << c.dirLength;
        EXPECT_EQ(pak.Names().size(), static_cast<std::size_t>(c.entries)) << c.dirLength;
    }
}

TEST_F(VfsPakTest, DirectoryBeyondTheEndOfTheFileIsAReadError) {
    struct Case {
        std::int32_t dirOffset, dirLength;
    };
    // The file is 12 + 128 = 140 bytes long. The first two directories would end at 268 and 228;
    // the third end, 0x7FFFFFF0 + 128, does not fit in a signed 32-bit integer; the last ends at 0
    // but starts before the file.
    for (const Case c : {Case{12, 256}, Case{100, 128}, Case{0x7FFFFFF0, 128}, Case{-128, 128}}) {
        auto bytes = Header("PACK", c.dirOffset, c.dirLength);
        Append(bytes, Entry("only", 0, 0));
        TVfsPAK pak;
        EXPECT_THROW(pak.Open(folder.Write("Cut.skv", bytes)), PakError) << c.dirOffset << " " << c.dirLength;
    }
}

TEST_F(VfsPakTest, ExtractsMembersByIndexAndByName) {
    TVfsPAK pak;
    ASSERT_TRUE(pak.Open(folder.Write("Two.skv", Package({{"Info.txt", "A=1"}, {"Tlo.jpg", "picture"}}))));
    EXPECT_EQ(pak.Names(), (std::vector<std::string>{"Info.txt", "Tlo.jpg"}));
    EXPECT_EQ(pak.ExtractAt(1), Bytes("picture"));
    EXPECT_EQ(pak.Extract("Info.txt"), Bytes("A=1"));
    // Valid indexes here are 0 and 1. A bad index throws, whereas an unknown name is an ordinary
    // "not found".
    EXPECT_THROW(pak.ExtractAt(2), PakError);
    EXPECT_THROW(pak.ExtractAt(-1), PakError);
}

TEST_F(VfsPakTest, LookupIgnoresLetterCaseButNotTheRestOfTheName) {
    TVfsPAK pak;
    // The near misses stand before the plain name on purpose: a lookup that trimmed blanks or
    // dropped the folder would stop at one of them and return the wrong content.
    ASSERT_TRUE(pak.Open(folder.Write("Names.skv", Package({{"Skin\\Info.txt", "folder"},
                                                            {"Info.txt ", "blank"},
                                                            {"Info.txt", "plain"},
                                                            {"\xB3\xB9ka \x9C\x9F\xBF.jpg", "meadow"},
                                                            {"\xD7.jpg", "times"}}))));
    struct Case {
        std::string_view lookup;
        const char* expected;  // nullptr: not found
    };
    // Letters outside ASCII do not pair at one fixed distance: A3 goes with B3, but A5 with B9. D7
    // and F7 are 0x20 apart like ASCII letter pairs, yet must not match.
    for (const Case c : {
             Case{"INFO.TXT", "plain"}, Case{"info.txt", "plain"}, Case{"Skin\\INFO.txt", "folder"},
             Case{"Info", nullptr}, Case{"\xA3\xA5KA \x8C\x8F\xAF.JPG", "meadow"},  // ŁĄKA ŚŹŻ
             Case{"\xF7.jpg", nullptr},  // the division sign is not a small multiplication sign
         }) {
        const auto found = pak.Extract(c.lookup);
        EXPECT_EQ(pak.Contains(c.lookup), c.expected != nullptr) << c.lookup;
        if (c.expected) {
            EXPECT_EQ(found, Bytes(c.expected)) << c.lookup;
        } else {
            EXPECT_FALSE(found.has_value()) << c.lookup;
        }
    }
}

TEST_F(VfsPakTest, NameFillingTheWholeFieldIsKeptWhole) {
    const std::string longName(120, 'n');
    TVfsPAK pak;
    // Entry cuts the 127 characters to 120, so the name has no closing zero and the next byte is
    // 0x0C, the low byte of offset 12. A reader looking for a terminator would run into it.
    ASSERT_TRUE(pak.Open(folder.Write("Long.skv", Package({{longName + "ignored", "x"}}))));
    ASSERT_EQ(pak.Names().size(), 1u);
    EXPECT_EQ(pak.Names()[0], longName);
    EXPECT_TRUE(pak.Contains(longName));
}

// The nameless entry still takes index 0, so the others keep theirs. As letter case is ignored,
// "A.JPG" repeats "a.jpg" and is reached here by its index, 2.
TEST_F(VfsPakTest, DuplicateNamesKeepTheirPlaceAndTheFirstWins) {
    TVfsPAK pak;
    ASSERT_TRUE(
        pak.Open(folder.Write("Dup.skv", Package({{"", "empty"}, {"a.jpg", "first"}, {"A.JPG", "second"}}))));
    EXPECT_EQ(pak.Names().size(), 3u);
    EXPECT_EQ(pak.Extract("a.jpg"), Bytes("first"));
    EXPECT_EQ(pak.ExtractAt(2), Bytes("second"));
}

TEST_F(VfsPakTest, MemberOfSizeZeroIsEmpty) {
    TVfsPAK pak;
    ASSERT_TRUE(pak.Open(folder.Write("Zero.skv", Package({{"nothing", ""}, {"x", "x"}}))));
    const auto bytes = pak.Extract("nothing");
    // An empty member must differ from a missing one: the optional holds a value, and that value
    // has no bytes.
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty());
}

TEST_F(VfsPakTest, MemberOutsideTheFileIsAReadError) {
    struct Case {
        std::int32_t offset, size;
    };
    // The file is 12 + 4 + 128 = 144 bytes long.
    for (const Case c : {Case{12, 133}, Case{140, 5}, Case{200, 0}, Case{12, 0x7FFFFFFF},
                         Case{0x7FFFFFFF, 0x7FFFFFFF}, Case{-1, 4}, Case{12, -1}}) {
        auto bytes = Header("PACK", 16, 128);
        Append(bytes, Bytes("data"));
        Append(bytes, Entry("bad", c.offset, c.size));
        TVfsPAK pak;
        // Open succeeds despite the bad entry; a member's range is checked when it is extracted.
        ASSERT_TRUE(pak.Open(folder.Write("Bad.skv", bytes)));
        EXPECT_THROW(pak.Extract("bad"), PakError) << c.offset << " " << c.size;
    }
    auto bytes = Header("PACK", 16, 128);
    Append(bytes, Bytes("data"));
    // 12 + 132 = 144 is still allowed. The range takes in the directory itself, so the limit is
    // the file's end and not the start of the directory.
    Append(bytes, Entry("edge", 12, 132));  // ends exactly at the end of the file
    TVfsPAK pak;
    ASSERT_TRUE(pak.Open(folder.Write("Edge.skv", bytes)));
    EXPECT_EQ(pak.Extract("edge")->size(), 132u);
}

TEST_F(VfsPakTest, FilesThatCannotBeOpenedForWritingAreRefused) {
    // The folder exists and the file does not, so opening for writing must not create it.
    EXPECT_THROW(TVfsPAK().Open(folder.Write("x", {}) + ".missing"), PakError);

    const auto readOnly = folder.Write("ReadOnly.skv", Package({{"Info.txt", "A=1"}}));
    // Permission bits do not bind root, so this refusal relies on the tests running as an ordinary
    // user.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EXPECT_THROW(TVfsPAK().Open(readOnly), PakError);

    const auto emptyReadOnly = folder.Write("EmptyReadOnly.skv", {});
    ASSERT_EQ(::chmod(emptyReadOnly.c_str(), 0444), 0);
    EXPECT_THROW(TVfsPAK().Open(emptyReadOnly), PakError);
    // The refused file must not have been given the header that a writable empty file receives.
    EXPECT_TRUE(folder.Read(emptyReadOnly).empty());
}

TEST_F(VfsPakTest, PackageStaysLockedWhileOpen) {
    const auto path = folder.Write("Locked.skv", Package({{"Info.txt", "A=1"}}));
    {
        // The inner scope ends the holder's life, and with it the lock, before the last open. Both
        // readers belong to one process, so the lock has to conflict between two opens and not
        // just between processes.
        TVfsPAK holder;
        ASSERT_TRUE(holder.Open(path));
        TVfsPAK other;
        EXPECT_THROW(other.Open(path), PakError);
    }
    TVfsPAK afterwards;
    EXPECT_TRUE(afterwards.Open(path));
}

// A package the user cannot write, as an installed game ships them, is read; an empty one stays empty,
// readers share it, and a writer cannot come in while it is read.
TEST_F(VfsPakTest, ReadOnlyPackagesAreReadAndSharedWithReadersOnly) {
    const auto path = folder.Write("Shipped.skv", Package({{"Info.txt", "A=1"}}));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    TVfsPAK reader;
    ASSERT_TRUE(reader.Open(path, TVfsPAK::Access::ReadOnly));
    ASSERT_TRUE(reader.Extract("Info.txt").has_value());
    EXPECT_EQ(reader.Extract("Info.txt")->size(), 3u);
    TVfsPAK second;
    EXPECT_TRUE(second.Open(path, TVfsPAK::Access::ReadOnly));

    // This file keeps its write permission, so the refusal below comes from the reader's lock and
    // not from the file mode.
    const auto writable = folder.Write("Writable.skv", Package({{"Info.txt", "A=1"}}));
    TVfsPAK readsIt;
    ASSERT_TRUE(readsIt.Open(writable, TVfsPAK::Access::ReadOnly));
    EXPECT_THROW(TVfsPAK().Open(writable), PakError);

    const auto empty = folder.Write("Empty.skv", {});
    // Read-only access cannot write the missing header, so an empty file is an error here although
    // the default access accepts it.
    EXPECT_THROW(TVfsPAK().Open(empty, TVfsPAK::Access::ReadOnly), PakError);
    EXPECT_TRUE(folder.Read(empty).empty());
}

// A package is opened as every file the game reads: a FIFO, device or folder in its place, or a file over
// the limit, is refused at once with the reason, whether the package could be written or not.
TEST_F(VfsPakTest, AnythingButAnOrdinaryFileOfSensibleSizeIsRefusedWithoutWaiting) {
    // The scratch folder keeps its path private, so a throwaway file is written to learn it.
    const std::filesystem::path here = std::filesystem::path(folder.Write("Anchor", {})).parent_path();
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "it is not an ordinary file"},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "it is not an ordinary file"},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "it is a folder, not a file"},
        {"too large",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "PACK";
             // Growing the file fills it with zeros without writing them one by one. It starts
             // with the right magic and is one byte over the limit, so size has to be the reason
             // given.
             std::filesystem::resize_file(p, TVfsPAK::kMaxPackageSize + 1);
         },
         "the file is too large"},
    };
    for (const auto& c : cases) {
        for (const TVfsPAK::Access access : {TVfsPAK::Access::ReadOnly, TVfsPAK::Access::ReadWrite}) {
            const std::string path = (here / "Odd.skv").string();
            // Clears what the previous round left, since mkfifo and the others need a free name. A
            // symlink is removed itself, not its target.
            std::filesystem::remove_all(path);
            c.make(path);
            TVfsPAK pak;
            ::alarm(20);  // an open that waited would never come back
            try {
                // Opening a FIFO for reading normally waits for a writer. If that happened, the
                // alarm signal would end the test program after 20 seconds instead of letting it
                // hang.
                pak.Open(path, access);
                ADD_FAILURE() << c.what << " was opened";
            } catch (const PakError& e) {
                EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            }
            ::alarm(0);
            // A throwing Open must also leave the object closed, whichever access was asked for.
            EXPECT_FALSE(pak.IsOpen()) << c.what;
        }
    }
}

}  // namespace
}  // namespace bp::skins
