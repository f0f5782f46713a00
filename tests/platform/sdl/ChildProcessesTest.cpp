// Helper programs get their arguments verbatim (no shell reads them) and are collected when they end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sdl/ChildProcesses.h"
#include "ui/Error.h"

namespace bp::platform::sdl {
namespace {

namespace fs = std::filesystem;

// Waits (bounded) until every started child has ended and been collected.
bool ReapAll(ChildProcesses& children) {
    for (int i = 0; i < 6000 && children.Running() > 0; ++i) {
        children.Reap();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return children.Running() == 0;
}

class ChildProcessesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("bp_children_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ChildProcessesTest, ArgumentsReachTheProgramVerbatim) {
    // A path a shell would split, expand and run commands from.
    const std::string tricky = (dir_ / "Help me; touch pwned $(touch pwned2) 'x'.htm").string();
    const fs::path out = dir_ / "argument.txt";
    ChildProcesses children;
    // The helper writes its first argument into a file: sh only runs the fixed script, the argument
    // arrives as $1.
    children.Start("sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "helper", tricky, out.string()});
    ASSERT_TRUE(ReapAll(children));

    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), tricky);
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(ChildProcessesTest, StartDoesNotWaitAndEndedChildrenAreCollected) {
    const fs::path gate = dir_ / "gate";
    ChildProcesses children;
    // Runs until the test opens the gate: Start must have returned while it still runs.
    children.Start("sh", {"-c", "while [ ! -e \"$1\" ]; do sleep 0.01; done", "helper", gate.string()});
    children.Reap();
    EXPECT_EQ(children.Running(), 1U);

    std::ofstream(gate).put('x');
    EXPECT_TRUE(ReapAll(children));
}

TEST_F(ChildProcessesTest, TheHelpersOutputStaysOffOursAndAFailureIsOneLine) {
    ChildProcesses children;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    children.Start("sh", {"-c",
                          "echo chatter; i=0; while [ $i -lt 20 ]; do echo noise >&2; i=$((i+1)); done; "
                          "exit 3"});
    children.Start("sh", {"-c", "echo fine >&2"});
    const bool reaped = ReapAll(children);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(reaped);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "ballpush: sh failed (exit status 3)\n");
}

TEST_F(ChildProcessesTest, MissingProgramIsAClearError) {
    ChildProcesses children;
    try {
        children.Start("bp-no-such-opener-here", {"x"});
        FAIL() << "a missing program must raise";
    } catch (const ui::Error& e) {
        EXPECT_NE(std::string(e.what()).find("bp-no-such-opener-here"), std::string::npos);
    }
    EXPECT_EQ(children.Running(), 0U);
}

}  // namespace
}  // namespace bp::platform::sdl
