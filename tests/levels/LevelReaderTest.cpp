// The level-set reader: the lines it recognises, how rows become cells, the inside-floor ray rule, the
// files it ignores, and every failure, each leaving the game's values as they were.
#include <gtest/gtest.h>

#include "core/TestSupport.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetError.h"

namespace bp::levels {
namespace {

using kernel::Board;
using kernel::CellCode;
using kernel::CellPos;
using testing::LevelLines;
using testing::SetFile;

// Writes level-set text into a temporary folder, lets LoadLevel read it and compares the board,
// title, author and count that come out. The fixture holds those targets and hands the same ones
// to each Load, so successive loads in a test act on the values the previous one left. Tests of
// "nothing changes" depend on this: they load a good set first, or start from the old values, then
// try the odd file. Rows turns the board back into text, and the two derived fixtures run tables
// of cases through the same helpers.
class Reader : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    Board board;
    // No file in these tests carries this title, this author or 99 levels, so a value the reader
    // left alone can be told from one it read.
    LevelSet set{"old title", "old author"};
    std::int32_t levelCount = 99;

    // The path is the same each time, so a new Load replaces the previous file. The failure tests
    // look for its name, Test.slc, in the error text.
    std::string Write(const std::string& bytes) {
        const std::string path = folder.File("Levels/Test.slc");
        testing::WriteBytes(path, bytes);
        return path;
    }
    LoadOutcome Load(const std::string& bytes, std::int32_t level, bool readHeader = true) {
        return LoadLevel(Write(bytes), level, readHeader, {board, set, levelCount});
    }
    // Coordinates start at 1 and stop at the board's width and height. Cells placed right of the
    // width do not show here and have to be asked for through board.Code.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::int32_t y = 1; y <= board.height; ++y) {
            std::string row;
            for (std::int32_t x = 1; x <= board.width; ++x) {
                // The cell code's numeric value is the index into this string, so the characters
                // must stay in the order of CellCode.
                static const char kCodes[] = " #$@.-";
                const kernel::Cell cell = board.At({x, y});
                // A hole under a ball or keeper is kept in cell.hole while the code says Ball or
                // Keeper, so both are looked at before the table is used. A bare hole falls
                // through to '.'.
                row += cell.hole != 0 && cell.code == CellCode::Ball ? '*'
                       : cell.hole != 0 && cell.code == CellCode::Keeper
                           ? '+'
                           : kCodes[static_cast<int>(cell.code)];
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// Being 5 x 3 with the keeper at column 2, row 2 matters: later tests search the text made from it
// for Width="5" and Height="3".
const std::vector<std::string> kSmall{"#####", "#@$.#", "#####"};

TEST_F(Reader, ReadsTitleAuthorCountAndTheRequestedLevel) {
    EXPECT_EQ(
        Load(SetFile("  Spaced  Title ", "Ann & Bob", {kSmall, {"######", "#+* $#", "#  . #", "######"}}), 2),
        LoadOutcome::Placed);
    EXPECT_EQ(set.LevelSetTitle, "  Spaced  Title ");
    EXPECT_EQ(set.LevelSetAuthor, "Ann & Bob");
    EXPECT_EQ(levelCount, 2);
    EXPECT_EQ(board.width, 6);
    EXPECT_EQ(board.height, 4);
    // Blanks between the walls come back as floor: column 4 of row 2, and columns 2, 3 and 5 of
    // row 3.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"######", "#+*-$#", "#--.-#", "######"}));
    EXPECT_EQ(board.keeper, (CellPos{2, 2}));
    EXPECT_EQ(board.levelHoleCount, 1);  // "*" and "+" holes are not counted
}

TEST_F(Reader, WithoutTheHeaderFlagTitleAuthorAndCountStay) {
    Load(SetFile("T", "A", {kSmall}), 1, false);
    EXPECT_EQ(set.LevelSetTitle, "old title");
    EXPECT_EQ(set.LevelSetAuthor, "old author");
    EXPECT_EQ(levelCount, 99);
    // The flag holds back the header values only; the level itself is still placed.
    EXPECT_EQ(board.keeper, (CellPos{2, 2}));
}

TEST_F(Reader, LineEndingsOfEveryKindReadAlike) {
    const std::string crlf = SetFile("T", "A", {kSmall});
    for (const std::string ending : {"\n", "\r"}) {
        std::string other;
        for (std::size_t i = 0; i < crlf.size(); ++i) {
            // At the last character compare looks at the one that is left, so it cannot run past
            // the end. The extra step over '\n' makes each pair give one ending, not two.
            if (crlf.compare(i, 2, "\r\n") == 0) {
                other += ending;
                ++i;
            } else {
                other += crlf[i];
            }
        }
        // Cleared so that the second ending cannot pass on cells left by the first.
        board = Board{};
        ASSERT_EQ(Load(other, 1), LoadOutcome::Placed);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"#####", "#@$.#", "#####"}));
    }
}

TEST_F(Reader, LevelMarkersAnywhereCountButTheFirstThreeLinesAreNotCounted) {
    const std::string header = std::string(kLevelSetHeader) + "\r\n";
    // A level line on line 2 is found as level 1 but not counted; a comment holding the marker counts;
    // the marker in lower case does not.
    const std::string file = header + LevelLines(1, kSmall) + "<Title>T</Title> Copyright=\"A\"\r\n" +
                             "<!-- <Level Id is a marker -->\r\n" +
                             "<level id=\"x\" Width=\"1\" Height=\"1\">\r\n" +
                             LevelLines(2, {"####", "#@.#", "####"});
    EXPECT_EQ(Load(file, 1), LoadOutcome::Placed);
    EXPECT_EQ(board.width, 5);
    EXPECT_EQ(levelCount, 2);
    EXPECT_EQ(Load(file, 3), LoadOutcome::Placed);
    EXPECT_EQ(board.width, 4);
}

TEST_F(Reader, TitleAndAuthorCutsFollowTheirMarkers) {
    struct Case {
        std::string titleLine;
        std::string authorLine;
        std::string title;
        std::string author;
    };
    // A title has to close on its own line; 101 characters give an empty title, 99 are kept. For
    // the author, the character after the equals sign is dropped whatever it is, and the text up
    // to the next double quote is taken: XMe" gives Me, while 'Me' has no double quote to end it
    // and gives nothing.
    const std::vector<Case> cases{
        {"<Title>On", "two lines</Title> Copyright=\"Me\"", "", "Me"},
        {"<Title>" + std::string(101, 'x') + "</Title>", "Copyright=\"Me\"", "", "Me"},
        {"<Title>" + std::string(99, 'x') + "</Title>", "Copyright='Me'", std::string(99, 'x'), ""},
        {"<Title>T</Title>", "Copyright=XMe\" more", "T", "Me"},
        {"<Title>T</Title>", "Copyright=\"unclosed", "T", ""},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(kLevelSetHeader) + "\n" + c.titleLine + "\n" + c.authorLine +
                                 "\n" + LevelLines(1, kSmall);
        Load(file, 1);
        EXPECT_EQ(set.LevelSetTitle, c.title) << c.titleLine;
        EXPECT_EQ(set.LevelSetAuthor, c.author) << c.authorLine;
    }
}

TEST_F(Reader, RowCharactersBecomeCells) {
    // Hyphens and underscores are empty like spaces; a longer row places cells beyond the width, which
    // are never marked; with two keepers the last one met is the keeper.
    Load(SetFile("T", "A", {{"#######", "#@-_ ##", "#$ .@#", "#######X@"}}), 1);
    EXPECT_EQ(board.width, 9);
    // '-', '_' and ' ' all leave the cell Outside; the enclosed ones then become floor alike, and the
    // unknown 'X' stays Outside.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"#######  ", "#@---##  ", "#$-.@#   ", "####### @"}));
    // Keepers stand at (2,2), (5,3) and (9,4). Rows are read from top to bottom, so the one in the
    // last row wins, though the others keep their Keeper code.
    EXPECT_EQ(board.keeper, (CellPos{9, 4}));
    const std::string text = SetFile("T", "A", {{"#####", "#@ .#", "###", "#####"}});
    std::string narrow = text;
    narrow.replace(narrow.find("Width=\"5\""), 9, "Width=\"4\"");
    Load(narrow, 1);
    EXPECT_EQ(board.width, 4);
    // Column 3 of row 2 is floor because it has walls above and below, the keeper on its left and
    // the hole in column 4 on its right. The short third row is filled up with Outside.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"####", "#@-.", "### ", "####"}));
    EXPECT_EQ(board.Code({5, 1}), CellCode::Wall);  // beyond the width, placed all the same

    Load(SetFile("T", "A", {{"######", "#@ $.#", "#.$ @#", "######"}}), 1);
    EXPECT_EQ(board.keeper, (CellPos{5, 3}));
    EXPECT_EQ(board.Code({2, 2}), CellCode::Keeper);
}

// In expected, '-' is a blank that became floor and ' ' one that stayed outside.
struct RayCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> expected;
};

class RayRule : public Reader, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayRule, MarksCellsWithSomethingInAllFourDirections) {
    auto rows = GetParam().rows;
    std::string file = SetFile("T", "A", {rows});
    Load(file, 1);
    EXPECT_EQ(Rows(), GetParam().expected);
}

// Rays pass over blanks until they meet something. In OpenSide the blanks of row 2 reach the
// bottom wall through the open row 3 and become floor, while those of row 3 find nothing on their
// right and stay outside. In NoWalls column 3 has holes above and below, the keeper left and a
// ball right, which is enough.
INSTANTIATE_TEST_SUITE_P(
    Reader, RayRule,
    ::testing::Values(
        RayCase{"ClosedRing", {"#####", "#@  #", "#   #", "#####"}, {"#####", "#@--#", "#---#", "#####"}},
        // A ray test, not a flood: a cell with nothing above it stays outside, its neighbour does not.
        RayCase{"OpenAbove", {"## ##", "#@  #", "#####"}, {"## ##", "#@ -#", "#####"}},
        RayCase{"OpenSide", {"#####", "#@  #", "#   ", "#####"}, {"#####", "#@--#", "#    ", "#####"}},
        // No walls at all: only what lies between balls, holes and the keeper is floor.
        RayCase{"NoWalls", {"  .  ", "$@ $ ", "  .  "}, {"  .  ", "$@-$ ", "  .  "}},
        RayCase{"LastColumnNeverMarked", {"#####", "#@ $ ", "#####"}, {"#####", "#@-$ ", "#####"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(Reader, FilesWithAnotherFirstLineAreIgnoredWhole) {
    Load(SetFile("T", "A", {kSmall}), 1);
    const Board before = board;
    // The body has its own title and a 4 x 3 level, so any part of it getting through would show
    // in the title or the board.
    const std::string body = SetFile("Other", "B", {{"####", "#@.#", "####"}}).substr(43);
    // The first line must match byte for byte: a byte order mark, single quotes, another encoding
    // or one blank at either end is enough to ignore the file. With nothing put in front the file
    // still has bytes, so it is ignored and does not fail as an empty file does.
    for (const std::string& first :
         {std::string("\xEF\xBB\xBF") + kLevelSetHeader,
          std::string("<?xml version='1.0' encoding='ISO-8859-1'?>"),
          std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string(kLevelSetHeader) + " ",
          std::string(" ") + kLevelSetHeader, std::string()}) {
        EXPECT_EQ(Load(first + body, 1), LoadOutcome::Ignored) << first;
        EXPECT_EQ(board, before);
        EXPECT_EQ(set.LevelSetTitle, "T");
    }
}

TEST_F(Reader, LevelNumbersOutsideTheSetPlaceNothing) {
    Load(SetFile("T", "A", {kSmall}), 1);
    const Board before = board;
    for (std::int32_t level : {0, -1, 2, 1000}) {
        // NotFound protects the board only. The set has one level, so 2 is the first number past
        // its end.
        EXPECT_EQ(Load(SetFile("New", "A", {{"####", "#@.#", "####"}}), level), LoadOutcome::NotFound);
        EXPECT_EQ(board, before);
        EXPECT_EQ(set.LevelSetTitle, "New");  // the header was still read
    }
}

struct FailureCase {
    const char* name;
    std::string file;
    std::int32_t level;
    const char* messagePart;
};

// Changes the first occurrence only. The searched text must be there: otherwise find gives npos
// and replace throws std::out_of_range, so a case cannot silently run on an unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Built during start-up from kSmall, which therefore has to be defined above it in this file.
const std::string kGood = SetFile("T", "A", {kSmall});
const std::string kHead = std::string(kLevelSetHeader) + "\r\n<Title>T</Title>\r\nCopyright=\"A\"\r\n";

std::vector<FailureCase> FailureCases() {
    // The width is searched first and the height after it, so a tag with the two swapped is
    // reported as lacking Height=. A number too big to hold gets the same words as one that is no
    // number. RowTooLong states a width of 9 to get past the size check, and its row of 2 + 39 =
    // 41 characters is then refused by itself.
    return {
        {"EmptyFile", "", 1, "empty"},
        {"NoTitle", Replace(kGood, "<Title>", "<Titel>"), 1, "no <Title>"},
        {"NoAuthorBelowTitle",
         std::string(kLevelSetHeader) + "\nCopyright=\"A\"\n<Title>T</Title>\n" + LevelLines(1, kSmall), 1,
         "Copyright="},
        {"WidthNotANumber", Replace(kGood, "Width=\"5\"", "Width=\"5x\""), 1, "not a whole number"},
        {"WidthEmpty", Replace(kGood, "Width=\"5\"", "Width=\"\""), 1, "not a whole number"},
        {"NoWidth", Replace(kGood, "Width=\"5\"", "W=\"5\""), 1, "Width="},
        {"NoHeight", Replace(kGood, "Height=\"3\"", "H=\"3\""), 1, "Height="},
        {"WidthAfterHeight",
         kHead + "<Level Id=\"1\" Height=\"3\" Width=\"5\">\n" + "<L>#####</L>\n<L>#@$.#</L>\n<L>#####</L>\n",
         1, "Height="},
        {"NoClosingQuote", kHead + "<Level Id=\"1\" Width=\"5\n", 1, "quote"},
        {"HeightTooBig", Replace(kGood, "Height=\"3\"", "Height=\"99999999999\""), 1, "not a whole number"},
        {"FewerRows", Replace(kGood, "Height=\"3\"", "Height=\"30\""), 1, "Fewer than 30 rows"},
        {"TooWide", Replace(kGood, "Width=\"5\"", "Width=\"41\""), 1, "41 x 3"},
        {"TooTall", kHead + LevelLines(1, std::vector<std::string>(41, "#@")), 1, "2 x 41"},
        {"NoSize", Replace(kGood, "Width=\"5\"", "Width=\"0\""), 1, "0 x 3"},
        {"RowTooLong",
         Replace(SetFile("T", "A", {{"#@" + std::string(39, '.')}}), "Width=\"41\"", "Width=\"9\""), 1,
         "41 cells"},
        {"NoKeeper", SetFile("T", "A", {{"#####", "# $.#", "#####"}}), 1, "No keeper"},
        {"KeeperRightOfWidth",
         Replace(SetFile("T", "A", {{"######", "#$. #@", "######"}}), "Width=\"6\"", "Width=\"4\""), 1,
         "keeper stands in column 6, right of the width 4"},
    };
}

class ReaderFailures : public Reader, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReaderFailures, RaiseAClearErrorAndChangeNothing) {
    Load(kGood, 1);
    const Board before = board;
    const LevelSet setBefore = set;
    const std::int32_t countBefore = levelCount;
    try {
        Load(GetParam().file, GetParam().level);
        // FAIL returns from the test, so the comparisons below run only after a LevelSetError was
        // caught. An exception of another type is not caught here and fails the test too.
        FAIL() << "no error";
    } catch (const LevelSetError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Test.slc"), std::string::npos) << error.what();
    }
    EXPECT_EQ(board, before);
    EXPECT_EQ(set.LevelSetTitle, setBefore.LevelSetTitle);
    EXPECT_EQ(set.LevelSetAuthor, setBefore.LevelSetAuthor);
    EXPECT_EQ(levelCount, countBefore);
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderFailures, ::testing::ValuesIn(FailureCases()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(Reader, MissingFileOrFolderIsAnError) {
    EXPECT_THROW(LoadLevel(folder.File("Levels/None.slc"), 1, true, {board, set, levelCount}), LevelSetError);
    // This path exists, so finding something under the name is not enough to count as a readable
    // set.
    std::filesystem::create_directories(folder.File("Levels/Dir.slc"));
    EXPECT_THROW(LoadLevel(folder.File("Levels/Dir.slc"), 1, true, {board, set, levelCount}), LevelSetError);
}

TEST_F(Reader, ErrorsNameTheLevel) {
    // Level 1 is sound and level 2 has no keeper, so the number in the message has to be that of
    // the level asked for.
    const std::string file = SetFile("T", "A", {kSmall, {"#####", "# $.#", "#####"}});
    try {
        Load(file, 2);
        FAIL() << "no error";
    } catch (const LevelSetError& error) {
        EXPECT_NE(std::string(error.what()).find("level 2"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace bp::levels
