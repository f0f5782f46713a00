// The guarded reads: what each kind of thing in a file's place gives, without waiting on any of it, and
// the stamps that tell one version of a file from another.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "files/SafeRead.h"

namespace bp::files {
namespace {

// Runs OpenForReading, ReadWhole, ReadStart and StampOf on real files and on things that only
// stand where a file should be. Each Scratch owns a new temporary folder and removes it with its
// contents, so tests can reuse names without meeting each other's files. Its Write truncates an
// existing file in place, which keeps the inode, and returns the full path, so the call can be
// passed straight to a reader. Failures are compared by problem and errno value, successes by
// bytes and stamp.
class Scratch {
  public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bp-files-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

  private:
    std::string root_;
};

// make builds the thing to read inside the case's own new folder. error is the errno value
// expected with the problem, and 0 where no system call fails and the reader itself refuses.
struct KindCase {
    const char* what;
    std::function<std::string(const Scratch&)> make;  // gives the path to read
    ReadProblem expected;
    int error;
};

TEST(SafeRead, EachKindInPlaceOfAFileGivesItsOwnProblemWithoutWaiting) {
    // A plain file used as a folder gives ENOTDIR, not ENOENT, yet both count as Missing. A plain
    // open of a FIFO for reading would block until a writer came, and /dev/zero never ends, so
    // both must be refused as Special before any reading. The last case has 101 bytes against the
    // limit of 100 used below.
    const std::vector<KindCase> cases{
        {"missing", [](const Scratch& s) { return s.Path("none.slc"); }, ReadProblem::Missing, ENOENT},
        {"missing folder on the path", [](const Scratch& s) { return s.Write("plain", "x") + "/inside.slc"; },
         ReadProblem::Missing, ENOTDIR},
        {"folder",
         [](const Scratch& s) {
             std::filesystem::create_directory(s.Path("dir.slc"));
             return s.Path("dir.slc");
         },
         ReadProblem::Folder, EISDIR},
        {"FIFO without a writer",
         [](const Scratch& s) {
             ::mkfifo(s.Path("pipe.slc").c_str(), 0644);
             return s.Path("pipe.slc");
         },
         ReadProblem::Special, 0},
        {"endless device", [](const Scratch&) { return std::string("/dev/zero"); }, ReadProblem::Special, 0},
        {"symbolic link loop",
         [](const Scratch& s) {
             // A link may name a target that does not exist yet, so the pair can be made one after
             // the other; following either one then fails with ELOOP.
             std::filesystem::create_symlink(s.Path("b.slc"), s.Path("a.slc"));
             std::filesystem::create_symlink(s.Path("a.slc"), s.Path("b.slc"));
             return s.Path("a.slc");
         },
         ReadProblem::Open, ELOOP},
        {"too large", [](const Scratch& s) { return s.Write("big.slc", std::string(101, 'x')); },
         ReadProblem::TooLarge, 0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Scratch scratch;
        const std::string path = c.make(scratch);
        const auto opened = OpenForReading(path, 100);
        ASSERT_FALSE(opened.Ok());
        EXPECT_EQ(opened.failure.problem, c.expected);
        EXPECT_EQ(opened.failure.error, c.error);
        // The whole read must give the same problem as the open; the errno value is compared for
        // the open only.
        const auto read = ReadWhole(path, 100);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.failure.problem, c.expected);
    }
}

TEST(SafeRead, AFileWithoutReadPermissionIsRefusedWithItsReason) {
    // Permission bits do not stop root, so EACCES would not come.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file of mode 000";
    }
    const Scratch scratch;
    // Mode 0 stops even the owner from reading, but removing the file needs rights on its folder
    // only, so the clean-up still works.
    const std::string path = scratch.Write("locked.slc", "abc");
    ::chmod(path.c_str(), 0);
    const auto read = ReadWhole(path, 100);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.failure.problem, ReadProblem::Open);
    EXPECT_EQ(read.failure.error, EACCES);
}

TEST(SafeRead, TooLargeNamesTheSizeAndTheLimitAndAFileAtTheLimitIsRead) {
    const Scratch scratch;
    const auto over = ReadWhole(scratch.Write("over", std::string(11, 'x')), 10);
    ASSERT_FALSE(over.Ok());
    EXPECT_EQ(over.failure.size, 11u);
    EXPECT_EQ(over.failure.limit, 10u);
    // The limit is inclusive: 10 bytes pass a limit of 10, and 11 do not.
    const auto at = ReadWhole(scratch.Write("at", std::string(10, 'y')), 10);
    ASSERT_TRUE(at.Ok());
    EXPECT_EQ(at.value->bytes, std::string(10, 'y'));
}

TEST(SafeRead, ReadStartReadsOnlyTheStartOfAFileOfAnySize) {
    const Scratch scratch;
    const std::string path = scratch.Write("long", std::string(100000, 'a') + "tail");
    const auto start = ReadStart(path, 4);
    ASSERT_TRUE(start.Ok());
    EXPECT_EQ(start.value->bytes, "aaaa");
    // A file shorter than the length asked for gives what it has and is no failure.
    const auto shorter = ReadStart(scratch.Write("short", "ab"), 4);
    ASSERT_TRUE(shorter.Ok());
    EXPECT_EQ(shorter.value->bytes, "ab");
}

TEST(SafeRead, TheStampChangesWithTheContentAndMatchesWhatWasRead) {
    const Scratch scratch;
    const std::string path = scratch.Write("par", "1 2 proven\n");
    const auto first = ReadWhole(path, 100);
    ASSERT_TRUE(first.Ok());
    // The stamp that comes with the bytes equals one taken on its own, so a caller can later
    // detect a change without reading the file again.
    EXPECT_EQ(StampOf(path), first.value->stamp);

    // Rewritten in place to the same length within the same clock tick: the time alone may not tell.
    scratch.Write("par", "1 3 proven\n");
    // The first entry is the access time, left alone by UTIME_OMIT; the second sets the
    // modification time one second past the stamp's. Size and inode stay the same here, so only
    // the time can differ.
    struct timespec later[2] = {{0, UTIME_OMIT}, {first.value->stamp.modifiedSeconds + 1, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    EXPECT_NE(StampOf(path), first.value->stamp);

    // Replaced by another file (as an atomic save does): another inode.
    const std::string other = scratch.Write("par.new", "1 2 proven\n");
    // The bytes are those of the first read again, but the two files existed side by side before
    // the rename, so their inodes differ.
    std::filesystem::rename(other, path);
    EXPECT_NE(StampOf(path), first.value->stamp);
    EXPECT_FALSE(StampOf(scratch.Path("gone")).has_value());
}

}  // namespace
}  // namespace bp::files
