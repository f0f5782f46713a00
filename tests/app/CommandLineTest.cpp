// The command line: what each option sets, the wrong arguments refused with a reason, and the choice
// of display scale from the command line, the environment and the screen's size.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace bp::app {
namespace {

TEST(CommandLineTest, OptionsAndTheirValues) {
    struct Case {
        std::vector<std::string> args;
        bool help;
        bool version;
        int scale;
        std::string dataDir;
    };
    const Case cases[] = {
        {{}, false, false, 0, ""},
        {{"--help"}, true, false, 0, ""},
        {{"-h"}, true, false, 0, ""},
        {{"--version"}, false, true, 0, ""},
        {{"--scale", "2"}, false, false, 2, ""},
        {{"--scale=4"}, false, false, 4, ""},
        {{"--data-dir", "/tmp/x", "--scale", "1"}, false, false, 1, "/tmp/x"},
        {{"--data-dir=rel/dir"}, false, false, 0, "rel/dir"},
        {{"--data-dir", "--scale"}, false, false, 0, "--scale"},  // the value is taken as it is
        {{"--scale", "2", "--scale", "3"}, false, false, 3, ""},  // the last one counts
    };
    for (const Case& c : cases) {
        const Options o = ParseCommandLine(c.args);
        const std::string line = ::testing::PrintToString(c.args);
        EXPECT_EQ(o.help, c.help) << line;
        EXPECT_EQ(o.version, c.version) << line;
        EXPECT_EQ(o.scale, c.scale) << line;
        EXPECT_EQ(o.dataDir, c.dataDir) << line;
    }
}

TEST(CommandLineTest, WrongArgumentsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reasonHolds;
    };
    const Case cases[] = {
        {{"--scale"}, "needs a value"},
        {{"--scale", "0"}, "from 1 to 4"},
        {{"--scale", "5"}, "\"5\""},
        {{"--scale", "2x"}, "from 1 to 4"},
        {{"--scale", "-1"}, "from 1 to 4"},
        {{"--scale="}, "from 1 to 4"},
        {{"--data-dir"}, "needs a value"},
        {{"--data-dir="}, "folder"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--help=yes"}, "unknown option"},
        {{"-x"}, "unknown option"},
        {{"level.slc", "other.slc"}, "unexpected argument \"other.slc\""},
        {{"--", "a.txt", "b.txt"}, "unexpected argument \"b.txt\""},
        {{""}, "empty file name"},
    };
    for (const Case& c : cases) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << ::testing::PrintToString(c.args) << " was accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reasonHolds), std::string::npos)
                << ::testing::PrintToString(c.args) << ": " << e.what();
        }
    }
}

TEST(CommandLineTest, OneArgumentThatIsNoOptionNamesTheFileToOpen) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"level.slc"}, "level.slc"},
        {{"--scale", "2", "levels.txt", "--data-dir", "d"}, "levels.txt"},
        {{"--", "-odd name.txt"}, "-odd name.txt"},
        {{"--scale=2"}, ""},
    };
    for (const auto& [args, file] : cases) {
        EXPECT_EQ(ParseCommandLine(args).file, file) << ::testing::PrintToString(args);
    }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
    const std::string usage = UsageText();
    for (const char* option :
         {"--help", "--version", "--scale N", "--data-dir DIR", "BALLPUSH_SCALE", "FILE"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(ScaleTest, CommandLineThenEnvironmentThenScreenSize) {
    struct Case {
        int requested;
        std::optional<int> environment;
        int width;
        int height;
        int expected;
    };
    const Case cases[] = {
        {0, std::nullopt, 1024, 768, 1},   // the usual screen
        {0, std::nullopt, 1599, 1144, 1},  // just short of twice the face across
        {0, std::nullopt, 1600, 1143, 1},  // and just short of it down
        {0, std::nullopt, 1600, 1144, 2},  // exactly twice
        {0, std::nullopt, 2048, 1536, 2},
        {0, std::nullopt, 3840, 2160, 3},
        {0, std::nullopt, 7680, 4320, 4},  // never more than four
        {0, std::nullopt, 640, 480, 1},    // never less than one
        {0, 3, 1024, 768, 3},              // BALLPUSH_SCALE
        {1, 3, 3840, 2160, 1},             // --scale wins over both
        {2, std::nullopt, 800, 600, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseScale(c.requested, c.environment, c.width, c.height, 800, 572), c.expected)
            << c.requested << " " << c.width << "x" << c.height;
    }
    EXPECT_EQ(ParseScale("3"), 3);
    EXPECT_EQ(ParseScale(""), std::nullopt);
    EXPECT_EQ(ParseScale("03"), std::nullopt);
}

// A scale asked for is lowered to the largest at which the face fits; it is never raised.
TEST(ScaleTest, AScaleTooLargeForTheScreenIsLoweredToOneThatFits) {
    struct Case {
        int scale;
        int width;
        int height;
        int expected;
    };
    const Case cases[] = {
        {2, 1024, 768, 1},   // the usual screen holds one face
        {2, 1600, 1143, 1},  // one row short of twice the face down
        {2, 1600, 1144, 2},  // exactly twice
        {4, 2048, 1536, 2},  // twice fits, four does not
        {1, 3840, 2160, 1},  // a smaller scale asked for stays
        {3, 640, 480, 1},    // a screen smaller than one face still gets scale 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitScale(c.scale, c.width, c.height, 800, 572), c.expected)
            << c.scale << " on " << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace bp::app
