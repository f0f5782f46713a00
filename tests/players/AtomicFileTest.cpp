// The atomic rewrite and the process's file-creation mask: a new file gets the permissions the mask
// allows, and the mask itself is never touched, since another thread of the game may be making a file at
// the same moment.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>

#include "core/TestSupport.h"
#include "players/AtomicFile.h"

namespace {

std::atomic<int> umaskCalls{0};

}  // namespace

// Stands in for the C library's umask in this test program, counting the calls made while a file is
// written.
extern "C" mode_t umask(mode_t mask) noexcept {
    ++umaskCalls;
    using Umask = mode_t (*)(mode_t);
    static const auto real = reinterpret_cast<Umask>(::dlsym(RTLD_NEXT, "umask"));
    return real(mask);
}

namespace bp::players {
namespace {

TEST(AtomicFile, ANewFileGetsWhatTheMaskAllowsAndTheMaskIsNeverChanged) {
    testing::TempFolder folder;
    const mode_t before = ::umask(027);
    umaskCalls = 0;
    WriteTextAtomically(folder.File("Players.dat"), "abc");
    WriteTextAtomically(folder.File("Players.dat"), "abcd");
    EXPECT_EQ(umaskCalls.load(), 0);
    ::umask(before);
    EXPECT_EQ(std::filesystem::status(folder.File("Players.dat")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(testing::ReadBytes(folder.File("Players.dat")), "abcd");
}

}  // namespace
}  // namespace bp::players
