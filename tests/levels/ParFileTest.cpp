// Par files: well-formed lines, comments, the lines that are skipped, and the path beside the set file.
#include <gtest/gtest.h>

#include "core/TestSupport.h"
#include "levels/ParFile.h"

namespace bp::levels {
namespace {

TEST(ParFile, ReadsProvenAndBestLinesAndSkipsCommentsAndBlankLines) {
    const ParTable table = ParseParText(
        "# par of the test set\n"
        "1 12 proven\n"
        "\n"
        "2 40 best\n"
        "#3 1 proven\n"
        "10 0 proven\r\n");
    EXPECT_EQ(table, (ParTable{{1, {12, true}}, {2, {40, false}}, {10, {0, true}}}));
}

TEST(ParFile, MalformedLinesAreSkippedAndTheRestRead) {
    const char* bad[] = {
        "3 12",       "3 12 optimal",       "3  12 best",         "3 12 best ",       " 3 12 best",
        "3 -12 best", "0 12 best",          "x 12 best",          "3 1.5 best",       "3 12 Best",
        "3\t12 best", "99999999999 1 best", "3 99999999999 best", "3 12 best # note", "",
    };
    for (const char* line : bad) {
        const ParTable table = ParseParText(std::string(line) + "\n4 7 best\n");
        EXPECT_EQ(table, (ParTable{{4, {7, false}}})) << '"' << line << '"';
    }
    // The first line of a level counts; a file without a final line end is read whole.
    EXPECT_EQ(ParseParText("5 9 proven\n5 3 best\n6 1 best"), (ParTable{{5, {9, true}}, {6, {1, false}}}));
    EXPECT_TRUE(ParseParText("\x01\x02\xFF garbage").empty());
}

TEST(ParFile, AMissingFileIsNoParAndThePathFollowsTheSetFile) {
    testing::TempFolder folder;
    EXPECT_TRUE(ReadParFile(folder.File("Levels/None.par")).empty());
    EXPECT_TRUE(ReadParFile(folder.Folder()).empty());  // a folder is no par file either
    testing::WriteBytes(folder.File("Levels/Set.par"), "1 5 best\n");
    EXPECT_EQ(ReadParFile(ParPathFor(folder.File("Levels/Set.slc"))), (ParTable{{1, {5, false}}}));
    EXPECT_EQ(ParPathFor("/game/Levels/A.b.slc"), "/game/Levels/A.b.par");
}

}  // namespace
}  // namespace bp::levels
