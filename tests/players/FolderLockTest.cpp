// The data folder's lock: one holder at a time, free again once the holder's descriptor closes or its
// process dies (SIGKILL included), whatever the lock file holds; a folder that allows no file is told
// apart from a lock file's place taken by something else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/TestSupport.h"
#include "players/DataFileError.h"
#include "players/FolderLock.h"

namespace bp::players {
namespace {

using State = FolderLock::State;

class FolderLockTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::string LockPath() const { return folder.File(std::string(kFolderLockName)); }
};

TEST_F(FolderLockTest, ASecondLockIsRefusedUntilTheFirstGoes) {
    {
        FolderLock first = FolderLock::TryTake(folder.Folder());
        ASSERT_EQ(first.GetState(), State::Held);
        EXPECT_EQ(first.Path(), LockPath());
        EXPECT_EQ(testing::ReadBytes(LockPath()), std::to_string(getpid()) + "\n");
        // Another open of the file in this very process is refused as another game's would be.
        EXPECT_EQ(FolderLock::TryTake(folder.Folder()).GetState(), State::TakenElsewhere);
        // The refused attempt changed nothing of the holder's.
        EXPECT_EQ(testing::ReadBytes(LockPath()), std::to_string(getpid()) + "\n");

        FolderLock moved = std::move(first);
        EXPECT_EQ(FolderLock::TryTake(folder.Folder()).GetState(), State::TakenElsewhere);
    }
    EXPECT_EQ(FolderLock::TryTake(folder.Folder()).GetState(), State::Held);
}

TEST_F(FolderLockTest, AKilledHolderLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        FolderLock lock = FolderLock::TryTake(folder.Folder());
        const char held = lock.GetState() == State::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t sent = write(ready[1], &held, 1);
        for (;;) {
            pause();
        }
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock::TryTake(folder.Folder()).GetState(), State::TakenElsewhere);

    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));

    // The dead holder's file is still there, with its process id, and does not matter.
    EXPECT_TRUE(std::filesystem::exists(LockPath()));
    FolderLock after = FolderLock::TryTake(folder.Folder());
    EXPECT_EQ(after.GetState(), State::Held);
    EXPECT_EQ(testing::ReadBytes(LockPath()), std::to_string(getpid()) + "\n");
}

TEST_F(FolderLockTest, ALockFileWithoutWritePermissionStillLocks) {
    testing::WriteBytes(LockPath(), "12345\n");
    ASSERT_EQ(chmod(LockPath().c_str(), 0444), 0);
    FolderLock first = FolderLock::TryTake(folder.Folder());
    EXPECT_EQ(first.GetState(), State::Held);
    EXPECT_EQ(FolderLock::TryTake(folder.Folder()).GetState(), State::TakenElsewhere);
}

TEST_F(FolderLockTest, AFolderWithoutWritePermissionCannotBeLocked) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    ASSERT_EQ(chmod(folder.Folder().c_str(), 0555), 0);
    EXPECT_EQ(FolderLock::TryTake(folder.Folder()).GetState(), State::NotLockable);
    EXPECT_FALSE(std::filesystem::exists(LockPath()));
}

TEST_F(FolderLockTest, SomethingElseInTheLockFilesPlaceIsAnError) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a symbolic link",
         [](const std::string& path) { std::filesystem::create_symlink("elsewhere", path); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(LockPath());
        c.make(LockPath());
        try {
            FolderLock::TryTake(folder.Folder());
            ADD_FAILURE() << "no error";
        } catch (const DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find(LockPath()), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("elsewhere")));
}

}  // namespace
}  // namespace bp::players
