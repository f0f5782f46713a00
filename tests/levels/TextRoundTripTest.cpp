// Levels in and out of text: text -> board -> text, and every shipped level -> text -> board.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/TextGrid.h"
#include "levels/LevelReader.h"
#include "levels/TextLevelWriter.h"
#include "levels/TextLevels.h"

namespace bp::levels {
namespace {

// Checks that a level survives being written as text and read again. The table cases go from a
// pasted text through PlaceTextLevel to a board, through FormatTextLevel back to text, and through
// the parser once more; the shipped sets start from ReadLevelSet instead. Boards are compared
// rather than texts, since one level can be written in many ways, while the table also pins the
// exact text the writer produces.
struct TextCase {
    const char* name;
    std::string text;     // as a player might paste it
    std::string written;  // as the game writes the level back
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextBoardText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextBoardText, WritesTheLevelAsItReadsIt) {
    const TextCase& c = GetParam();
    // The level is copied, so it outlives the parse result it is taken from.
    const TextLevel level = ParseTextLevels(c.text).levels.at(0);
    const kernel::Board board = PlaceTextLevel(level);
    const std::string written = FormatTextLevel(board, level.title);
    EXPECT_EQ(written, c.written);
    const TextCollection again = ParseTextLevels(written);
    ASSERT_EQ(again.levels.size(), 1u);
    // The exact text was checked above; this shows that the parser also understands it, with the
    // same cells and keeper as before.
    EXPECT_EQ(PlaceTextLevel(again.levels[0]), board);
    EXPECT_EQ(again.levels[0].title, level.title);
}

// "#2-*2-#" is 1+2+1+2+1 = 7 cells, written back with plain spaces. Titles move below the level
// and gain "Title: ", even when they were a bare line above it. In "RowWithoutWall" the '|' makes
// an empty fourth row between "#####" and "###"; as a line of its own that row would be blank and
// end the level.
INSTANTIATE_TEST_SUITE_P(
    TextLevels, TextBoardText,
    ::testing::Values(
        TextCase{"Plain", "#####\n#@$.#\n#####\nTitle: First\n", "#####\n#@$.#\n#####\nTitle: First\n"},
        TextCase{"RunLengthAndDashes", "Title: Short\n7#|#@-$-.#|#2-*2-#|7#\n",
                 "#######\n#@ $ .#\n#  *  #\n#######\nTitle: Short\n"},
        TextCase{
            "Ragged",
            "Spiral\r\n    ####\r\n  ###  ####\r\n  #@ $ . #\r\n  # $.## #\r\n  #     #\r\n  #######\r\n",
            "  ####\n###  ####\n#@ $ . #\n# $.## #\n#     #\n#######\nTitle: Spiral\n"},
        TextCase{"KeeperAndBallOnHoles", "#####\n#+*$#\n#####\n", "#####\n#+*$#\n#####\n"},
        // A row with no wall is written after a '|' so that it stays in the level.
        TextCase{"RowWithoutWall", "#####\n#@$.#\n#####|\n###\nTitle: Bits\n",
                 "#####\n#@$.#\n#####\n|###\nTitle: Bits\n"},
        TextCase{"WideAndTall",
                 "40#\n" + std::string("#@$.35-#\n") +
                     [] {
                         std::string middle;
                         // With the top wall, the keeper's row and the bottom wall, 37 rows make
                         // 40, the tallest level allowed; "#38 #" is 40 cells wide as well.
                         for (int i = 0; i < 37; ++i) {
                             middle += "#38 #\n";
                         }
                         return middle;
                     }() +
                     "40#\n",
                 std::string(40, '#') + "\n#@$." + std::string(35, ' ') + "#\n" +
                     [] {
                         std::string middle;
                         for (int i = 0; i < 37; ++i) {
                             middle += "#" + std::string(38, ' ') + "#\n";
                         }
                         return middle;
                     }() +
                     std::string(40, '#') + "\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A line break inside a title would put the rest of it on a line of its own. '\r' and '\n' each
// become a space, hence the two spaces in "Two  lines", and blanks at the ends are cut. A title
// with nothing left gets no title line.
TEST(TextLevels, TitlesAreWrittenOnOneLine) {
    kernel::Board board;
    kernel::PlaceRows(board, 5, 3, {"#####", "#@$.#", "#####"});
    EXPECT_EQ(FormatTextLevel(board, " Two\r\nlines\t"), "#####\n#@$.#\n#####\nTitle: Two  lines\n");
    EXPECT_EQ(FormatTextLevel(board, "\n"), "#####\n#@$.#\n#####\n");
}

// The order of a directory listing is unspecified, which does no harm here because each set is
// checked on its own.
std::vector<std::filesystem::path> ShippedSets() {
    std::vector<std::filesystem::path> sets;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BALLPUSH_SOURCE_DIR) /
                                                                 "data" / "Levels")) {
        if (entry.path().extension() == ".slc") {
            sets.push_back(entry.path());
        }
    }
    return sets;
}

TEST(TextLevels, EveryShippedLevelComesBackFromItsTextAsTheSameBoard) {
    const std::vector<std::filesystem::path> sets = ShippedSets();
    // Without this an empty folder would let the loop below pass without checking a level.
    ASSERT_FALSE(sets.empty());
    for (const std::filesystem::path& path : sets) {
        const LevelSetContents set = ReadLevelSet(path.string());
        for (std::size_t i = 0; i < set.levels.size(); ++i) {
            // Levels are numbered from 1, and the number goes into the title so that each level of
            // a set has its own to bring back.
            const auto number = static_cast<std::int32_t>(i + 1);
            const std::string title = set.title + " " + std::to_string(number);
            const kernel::Board board = PlaceLevelRows(set.levels[i], path.string(), number);
            const std::string text = FormatTextLevel(board, title);
            // Caught per level, so a refused text is reported together with its reason and the
            // loop goes on to the next level.
            try {
                const TextCollection read = ParseTextLevels(text);
                ASSERT_EQ(read.levels.size(), 1u) << text;
                EXPECT_EQ(PlaceTextLevel(read.levels[0]), board) << text;
                EXPECT_EQ(read.levels[0].title, title);
            } catch (const TextLevelError& error) {
                ADD_FAILURE() << error.what() << "\n" << text;
            }
        }
    }
}

}  // namespace
}  // namespace bp::levels
