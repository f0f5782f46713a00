// How set and par files are read: each kind of trouble in a set file's place with its own words (only a
// missing file counts as a missing set), nothing waited on, and each file read once per change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/TestSupport.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetError.h"
#include "levels/ParFile.h"

namespace bp::levels {
namespace {

using testing::SetFile;
using testing::WriteBytes;

const std::vector<std::string> kOne{"#####", "#@$.#", "#####"};
const std::vector<std::string> kOther{"#####", "#.$@#", "#####"};

// Sets a file's modification time, seconds ago, so that it counts as settled (or names a change).
void SetAge(const std::string& path, int secondsAgo) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - secondsAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

struct TroubleCase {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string words;  // what() with "%" for the path
    bool missing;
};

TEST(SetFileRead, EachKindOfTroubleHasItsWordsAndOnlyAMissingFileIsAMissingSet) {
    const std::string limit = std::to_string(kMaxLevelSetFileSize);
    const std::vector<TroubleCase> cases{
        {"missing", [](const std::string&) {}, "Cannot open level set file %", true},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "Cannot open level set file %: it is a folder", false},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
         "Cannot open level set file %: it is not an ordinary file", false},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "Cannot open level set file %: it is not an ordinary file", false},
        {"a symbolic link loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); },
         "Cannot open level set file %: Too many levels of symbolic links", false},
        {"too large",
         [](const std::string& p) {
             WriteBytes(p, SetFile("T", "A", {kOne}));
             std::filesystem::resize_file(p, kMaxLevelSetFileSize + 1);
         },
         "Level set file % is too large (" + std::to_string(kMaxLevelSetFileSize + 1) + " bytes, at most " +
             limit + " are allowed)",
         false},
    };
    for (const TroubleCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        const std::string path = folder.File("Levels/Odd.slc");
        std::filesystem::create_directories(folder.File("Levels"));
        c.make(path);
        kernel::Board board;
        LevelSet set;
        std::int32_t count = 0;
        SetFileCache cache;
        std::string words = c.words;
        words.replace(words.find('%'), 1, path);
        for (int attempt = 0; attempt < 2; ++attempt) {  // nothing of a failed read is kept
            try {
                LoadLevel(cache, path, 1, true, {board, set, count});
                FAIL() << "no error";
            } catch (const LevelSetError& error) {
                EXPECT_EQ(std::string(error.what()), words);
                EXPECT_EQ(error.FileMissing(), c.missing);
            }
        }
        EXPECT_THROW(ReadLevelSet(path), LevelSetError);
    }
}

TEST(SetFileRead, ASetFileIsReadOncePerChange) {
    testing::TempFolder folder;
    const std::string path = folder.File("Levels/Set.slc");
    WriteBytes(path, SetFile("T", "A", {kOne}));
    SetAge(path, 100);
    kernel::Board board;
    LevelSet set;
    std::int32_t count = 0;
    SetFileCache cache;
    LoadLevel(cache, path, 1, true, {board, set, count});
    EXPECT_EQ(board.keeper, (kernel::CellPos{2, 2}));

    // Changed in place to the same size with its time put back: only a read would see it, and none is made.
    WriteBytes(path, SetFile("T", "A", {kOther}));
    SetAge(path, 100);
    LoadLevel(cache, path, 1, true, {board, set, count});
    EXPECT_EQ(board.keeper, (kernel::CellPos{2, 2}));

    // Its time moved (as any edit moves it): read again.
    SetAge(path, 50);
    LoadLevel(cache, path, 1, true, {board, set, count});
    EXPECT_EQ(board.keeper, (kernel::CellPos{4, 2}));

    // Changed just now, within the clock's tick of the read: never taken from the cache.
    WriteBytes(path, SetFile("T", "A", {kOne}));
    LoadLevel(cache, path, 1, true, {board, set, count});
    WriteBytes(path, SetFile("T", "A", {kOther}));
    LoadLevel(cache, path, 1, true, {board, set, count});
    EXPECT_EQ(board.keeper, (kernel::CellPos{4, 2}));

    std::filesystem::remove(path);
    EXPECT_THROW(LoadLevel(cache, path, 1, true, {board, set, count}), LevelSetError);
}

TEST(SetFileRead, AParFileIsReadOncePerChangeAndOnlyWhenItIsAnOrdinaryFileOfSensibleSize) {
    testing::TempFolder folder;
    const std::string path = folder.File("Levels/Set.par");
    WriteBytes(path, "1 5 proven\n");
    SetAge(path, 100);
    ParCache cache;
    EXPECT_EQ(ReadParFile(cache, path), (ParTable{{1, {5, true}}}));
    WriteBytes(path, "1 6 proven\n");
    SetAge(path, 100);
    EXPECT_EQ(ReadParFile(cache, path), (ParTable{{1, {5, true}}}));
    SetAge(path, 50);
    EXPECT_EQ(ReadParFile(cache, path), (ParTable{{1, {6, true}}}));

    std::filesystem::resize_file(path, kMaxParFileSize + 1);
    EXPECT_TRUE(ReadParFile(cache, path).empty());
    std::filesystem::remove(path);
    ::mkfifo(path.c_str(), 0644);
    EXPECT_TRUE(ReadParFile(cache, path).empty());
}

TEST(SetFileRead, AParCountBeyondAnyLevelIsNoPar) {
    EXPECT_EQ(ParseParText("1 999999999 proven\n2 1000000 proven\n3 1000001 best\n"),
              (ParTable{{2, {kMaxParPushes, true}}}));
}

}  // namespace
}  // namespace bp::levels
