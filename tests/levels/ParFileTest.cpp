// Par files: well-formed lines, comments, the lines that are skipped, and the path beside the set file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/TestSupport.h"
#include "levels/FolderList.h"
#include "levels/ParFile.h"

namespace bp::levels {
namespace {

// Checks the text form of par tables in both directions and how their files are found.
// ParseParText takes one level, count and word per line and drops what does not fit; FormatParText
// writes the same form, so a table survives the round trip. The later tests go through files:
// ParPathFor derives the path from the set's, ReadParFile gives an empty table when there is
// nothing to read, and the shipped files are held against their sets.
TEST(ParFile, ReadsProvenAndBestLinesAndSkipsCommentsAndBlankLines) {
    const ParTable table = ParseParText(
        "# par of the test set\n"
        "1 12 proven\n"
        "\n"
        "2 40 best\n"
        "#3 1 proven\n"
        "10 0 proven\r\n");
    // A count of 0 is a valid par, and the '\r' before the last line end does no harm.
    EXPECT_EQ(table, (ParTable{{1, {12, true}}, {2, {40, false}}, {10, {0, true}}}));
}

TEST(ParFile, AWrittenTableReadsBackTheSame) {
    const ParTable table{{1, {12, true}}, {2, {40, false}}, {10, {0, true}}};
    EXPECT_EQ(FormatParText(table), "1 12 proven\n2 40 best\n10 0 proven\n");
    EXPECT_EQ(ParseParText(FormatParText(table)), table);
    EXPECT_EQ(FormatParText({}), "");
}

TEST(ParFile, MalformedLinesAreSkippedAndTheRestRead) {
    // Each entry strays from the form in a small way, such as a doubled blank, a tab, a capital
    // letter, level 0 or a number too large. The form is exact: nothing is trimmed or rounded.
    const char* bad[] = {
        "3 12",       "3 12 optimal",       "3  12 best",         "3 12 best ",       " 3 12 best",
        "3 -12 best", "0 12 best",          "x 12 best",          "3 1.5 best",       "3 12 Best",
        "3\t12 best", "99999999999 1 best", "3 99999999999 best", "3 12 best # note", "",
    };
    for (const char* line : bad) {
        // The good line behind the bad one shows that a malformed line costs only itself.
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
    // Only the last extension is exchanged, so a dot inside the set's name stays.
    EXPECT_EQ(ParPathFor("/game/Levels/A.b.slc"), "/game/Levels/A.b.par");
}

TEST(ParFile, IsNoLevelSetOfTheSetList) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("Levels/Set.slc"),
                        testing::SetFile("Set", "Us", {{"###", "#@#", "###"}}));
    testing::WriteBytes(folder.File("Levels/Set.par"), "1 0 proven\n");
    EXPECT_EQ(FillSetList(folder.Folder()), std::vector<std::string>{"Set"});
}

// The par files shipped beside the level sets: every line a comment or a par of one of the set's levels,
// and each copied beside the built game with its set.
TEST(ParFile, ShippedParFilesAreWholeAndTravelWithTheirSets) {
    const std::filesystem::path levels = std::filesystem::path(BALLPUSH_SOURCE_DIR) / "data" / "Levels";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        if (entry.path().extension() != ".par") {
            continue;
        }
        const std::string text = testing::ReadBytes(entry.path().string());
        const std::filesystem::path set = std::filesystem::path(entry.path()).replace_extension(".slc");
        ASSERT_TRUE(std::filesystem::exists(set)) << entry.path() << " has no level set";
        const std::string setText = testing::ReadBytes(set.string());
        std::int32_t levelCount = 0;
        // The blank after the word keeps longer tag names out of the count.
        for (auto at = setText.find("<Level "); at != std::string::npos;
             at = setText.find("<Level ", at + 1)) {
            ++levelCount;
        }
        std::size_t parLines = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            // Without a final line end, end is npos and the length is huge; substr cuts it to what
            // is left, and the next line then ends the loop.
            const std::string line = text.substr(start, end - start);
            start = end == std::string::npos ? text.size() : end + 1;
            if (line.empty() || line[0] == '#') {
                continue;
            }
            ++parLines;
            // Parsed line by line because the parser skips malformed lines silently. Here such a
            // line gives a table of size 0 and is reported.
            const ParTable one = ParseParText(line);
            ASSERT_EQ(one.size(), 1u) << entry.path() << ": \"" << line << '"';
            EXPECT_LE(one.begin()->first, levelCount) << entry.path() << ": \"" << line << '"';
        }
        // Only the first line of a level counts, so a repeated level makes the table smaller than
        // the number of lines: two lines for level 5 give one entry.
        EXPECT_EQ(ParseParText(text).size(), parLines) << entry.path() << " names a level twice";

        const std::filesystem::path built =
            std::filesystem::path(BALLPUSH_BINARY_DIR) / "Levels" / entry.path().filename();
        // Compared only where the set itself lies in the build folder.
        if (std::filesystem::exists(built.parent_path() / set.filename())) {
            EXPECT_EQ(testing::ReadBytes(built.string()), text) << built << " is not the shipped file";
        }
        ++checked;
    }
    // Without this, a folder with no par files would pass with nothing checked.
    EXPECT_GT(checked, 0) << "no par file is shipped";
}

}  // namespace
}  // namespace bp::levels
