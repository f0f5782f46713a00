// Reading level texts: the ways a row may be written, ragged and indented levels, line ends, how levels
// and their titles and notes are told apart, and the limits on a whole text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kernel/TextGrid.h"
#include "levels/TextLevels.h"

namespace bp::levels {
namespace {

using kernel::CellCode;
using kernel::CellPos;

// Runs level texts through ParseTextLevels and compares the result: rows, the line a level starts
// on, and the titles, authors and notes that go to a level or to the whole collection. Two tables
// of texts drive the parameterized tests RowWriting and Titles; single tests take ragged shapes,
// level boundaries and limits, and one goes on to PlaceTextLevel to see how the kernel marks
// cells. For refused texts ProblemOf catches the TextLevelError and hands back its problem as a
// value. Both limits are tried with a text exactly at the limit and one just past it.
TextLevelProblem ProblemOf(const std::string& text) {
    try {
        ParseTextLevels(text);
    } catch (const TextLevelError& error) {
        return error.Problem();
    }
    // ADD_FAILURE marks the test failed and carries on, which a function with a return value
    // needs: FAIL() holds a bare return and would not compile here. The caller then goes on with
    // an empty problem.
    ADD_FAILURE() << "the text was accepted";
    return {};
}

struct WrittenRow {
    const char* name;
    std::string text;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of WrittenRow.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const WrittenRow& c, std::ostream* os) {
    *os << c.name;
}

class RowWriting : public ::testing::TestWithParam<WrittenRow> {};

// Every way of writing the same level gives the same rows, ready for the kernel.
TEST_P(RowWriting, GivesTheSameLevel) {
    // The assertion on the size stops the test before levels[0] is touched, so a text split into
    // several levels or none fails cleanly.
    const TextCollection collection = ParseTextLevels(GetParam().text);
    ASSERT_EQ(collection.levels.size(), 1u);
    // Width 10 and height 3 are those of the cleaned rows: indents and trailing blanks are gone,
    // '-' and '_' have become spaces, and counts are spelled out.
    EXPECT_EQ(collection.levels[0].rows, (LevelRows{10, 3, {"##########", "#@ $    .#", "##########"}}));
}

// In "#@-$4-.#" the 4 covers the '-' after it, so the row is 1+1+1+1+4+1+1 = 10 cells, and "2#8#"
// is 2+8 = 10 walls. "3 10#" is three blanks, then ten walls, so an indent may be written as a
// count too. The last lambda turns the name of a case into its test name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    TextLevels, RowWriting,
    ::testing::Values(WrittenRow{"Spaces", "##########\n#@ $    .#\n##########\n"},
                      WrittenRow{"Dashes", "##########\n#@-$----.#\n##########\n"},
                      WrittenRow{"Underscores", "##########\n#@_$____.#\n##########\n"},
                      // A count applies to the next character only, and may have two digits.
                      WrittenRow{"Counts", "10#\n#@-$4-.#\n2#8#\n"},
                      WrittenRow{"BarsOnOneLine", "10#|#@ $4 .#|##########"},
                      WrittenRow{"BarsAndLines", "##########|#@ $    .#\n##########"},
                      WrittenRow{"Indented", "   ##########\n   #@ $    .#\n   ##########\n"},
                      WrittenRow{"IndentedByCounts", "3 10#\n3-#@ $    .#\n   ##########\n"},
                      WrittenRow{"TrailingBlanks", "##########   \n#@ $    .#--\n##########__\n"},
                      WrittenRow{"CrLf", "##########\r\n#@ $    .#\r\n##########\r\n"},
                      WrittenRow{"Cr", "##########\r#@ $    .#\r##########\r"},
                      WrittenRow{"ByteOrderMark", "\xEF\xBB\xBF##########\n#@ $    .#\n##########"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The parser leaves short rows short; filling the rectangle and deciding which blanks are floor
// happens in PlaceTextLevel. Positions on the board are column, then row, both counted from 1.
TEST(TextLevels, RaggedRowsKeepTheirLengthsAndTheKernelTellsFloorFromOutside) {
    const std::string text =
        "  ####\n"
        "###  #\n"
        "#@ $ #\n"
        "# .  ##\n"
        "#    #\n"
        "######\n";
    const TextCollection collection = ParseTextLevels(text);
    const TextLevel& level = collection.levels.at(0);
    // The second row starts with a wall, so there is no shared indent to drop and the two blanks
    // before "####" stay. The width 7 comes from the longest row, "# .  ##".
    EXPECT_EQ(level.rows, (LevelRows{7, 6, {"  ####", "###  #", "#@ $ #", "# .  ##", "#    #", "######"}}));
    const kernel::Board board = PlaceTextLevel(level);
    EXPECT_EQ(board.width, 7);
    EXPECT_EQ(board.height, 6);
    // The '@' is the second character of the third row.
    EXPECT_EQ(board.keeper, (CellPos{2, 3}));
    EXPECT_EQ(board.Code({4, 2}), CellCode::EmptyFloor);  // inside the room
    EXPECT_EQ(board.Code({5, 5}), CellCode::EmptyFloor);
    EXPECT_EQ(board.Code({1, 1}), CellCode::Outside);  // the corner left of the top wall
    // Row 5 has six characters, so column 7 exists on the board but not in the text.
    EXPECT_EQ(board.Code({7, 5}), CellCode::Outside);  // right of a shorter row
    EXPECT_EQ(board.levelHoleCount, 1);
}

// The three rows start with 3, 3 and 4 blanks, so 3 columns are dropped. Counted with the indent
// the first row would be 43 cells wide and be refused, as 40 is the widest allowed.
TEST(TextLevels, BlankColumnsEveryRowStartsWithAreDroppedSoAnIndentedLevelFits) {
    const TextCollection collection = ParseTextLevels("   40#\n   #@$.35 #\n   -39#\n");
    const LevelRows& rows = collection.levels.at(0).rows;
    EXPECT_EQ(rows.width, 40);
    // 4 + 35 + 1 = 40 cells: the count 35 applies to the space after it.
    EXPECT_EQ(rows.rows.at(1), "#@$." + std::string(35, ' ') + "#");
    // The '-' comes after the shared indent, so it is a real blank cell of this row and has to
    // survive.
    EXPECT_EQ(rows.rows.at(2), " " + std::string(39, '#'));
}

// Three kinds of line end a level here: an empty one, one of dashes and a comment. The last level
// puts its three rows on a single line.
TEST(TextLevels, LevelsAreApartByBlankSeparatorAndTextLines) {
    const std::string text =
        "#####\n"     // 1
        "#@$.#\n"     // 2
        "#####\n"     // 3
        "\n"          // 4
        "######\n"    // 5
        "#@$ .#\n"    // 6
        "######\n"    // 7
        "--------\n"  // 8: no wall, so not a row
        "####\n"      // 9
        "#@*#\n"      // 10
        "####\n"      // 11
        "; a comment\n"
        "#####|#+$#|#####\n";  // 13
    const TextCollection collection = ParseTextLevels(text);
    ASSERT_EQ(collection.levels.size(), 4u);
    // A level's line is that of its first row in the whole text, counted from 1, with blank and
    // comment lines included. Problems name lines the same way.
    const std::vector<std::int32_t> lines{collection.levels[0].line, collection.levels[1].line,
                                          collection.levels[2].line, collection.levels[3].line};
    EXPECT_EQ(lines, (std::vector<std::int32_t>{1, 5, 9, 13}));
    EXPECT_EQ(collection.levels[2].rows.rows, (std::vector<std::string>{"####", "#@*#", "####"}));
    EXPECT_EQ(collection.levels[3].rows.rows, (std::vector<std::string>{"#####", "#+$#", "#####"}));
}

// The walls in the first and last line must not open a level or add a row to one. The line above
// becomes the title even without "Title:", and the line right below becomes a note. A stray letter
// inside a row is another matter: "#@$x.#" is refused as a bad character.
TEST(TextLevels, ALineWithAWordIsTextEvenWithWallsInIt) {
    const TextCollection collection =
        ParseTextLevels("## Level 5 ##\n#####\n#@$.#\n#####\n#1 - my favourite\n");
    ASSERT_EQ(collection.levels.size(), 1u);
    EXPECT_EQ(collection.levels[0].title, "## Level 5 ##");
    EXPECT_EQ(collection.levels[0].notes, (std::vector<std::string>{"#1 - my favourite"}));
}

// The three vectors hold one entry per level, in text order; an empty string or list stands for a
// level that was given nothing.
struct TitleCase {
    const char* name;
    std::string text;
    std::string collectionTitle;
    std::string collectionAuthor;
    std::vector<std::string> titles;
    std::vector<std::string> authors;
    std::vector<std::vector<std::string>> notes;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class Titles : public ::testing::TestWithParam<TitleCase> {};

// The fields are gathered into lists first, so each comparison also checks the number of levels
// and no index can run past the end.
TEST_P(Titles, GoToTheLevelTheyStandBy) {
    const TitleCase& c = GetParam();
    const TextCollection collection = ParseTextLevels(c.text);
    EXPECT_EQ(collection.title, c.collectionTitle);
    EXPECT_EQ(collection.author, c.collectionAuthor);
    std::vector<std::string> titles;
    std::vector<std::string> authors;
    std::vector<std::vector<std::string>> notes;
    for (const TextLevel& level : collection.levels) {
        titles.push_back(level.title);
        authors.push_back(level.author);
        notes.push_back(level.notes);
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(authors, c.authors);
    EXPECT_EQ(notes, c.notes);
}

// Two valid levels of different width. Both end with a line break, so a case can glue text
// directly to them and decide by an extra "\n" whether a line touches a level.
const std::string kA = "#####\n#@$.#\n#####\n";
const std::string kB = "######\n#@$ .#\n######\n";

// What decides is which level a line touches. In the first case a blank line parts "Title: My set"
// from the level, so it names the collection; in "Above" the same kind of header touches the level
// and names that. The collection's author is not copied to a level without one, and "title:" in
// small letters counts as well.
INSTANTIATE_TEST_SUITE_P(
    TextLevels, Titles,
    ::testing::Values(
        TitleCase{
            "BelowWithCollectionHeader",
            "Title: My set\nAuthor: Ann\n\n" + kA + "Title: First\nAuthor: Bob\n; tricky\n\nLevel two\n" + kB,
            "My set",
            "Ann",
            {"First", "Level two"},
            {"Bob", ""},
            {{"; tricky"}, {}}},
        TitleCase{"Above",
                  "Title: One\nAuthor: Ann\n" + kA + "\nTitle: Two\n" + kB + "\n; the end\n",
                  "",
                  "",
                  {"One", "Two"},
                  {"Ann", ""},
                  {{}, {"; the end"}}},
        // Without blank lines a title touches two levels; the text's habit decides.
        TitleCase{"BelowNoBlankLines",
                  kA + "Title: One\n" + kB + "Title: Two\n",
                  "",
                  "",
                  {"One", "Two"},
                  {"", ""},
                  {{}, {}}},
        TitleCase{"AboveNoBlankLines",
                  "Title: One\n" + kA + "Title: Two\n" + kB,
                  "",
                  "",
                  {"One", "Two"},
                  {"", ""},
                  {{}, {}}},
        // The first level takes the title below it, so the header touching it is the collection's.
        TitleCase{"HeaderTouchingTheFirstLevel",
                  "Title: Coll\nAuthor: Ann\n" + kA + "Title: One\n\n" + kB + "title: Two\n",
                  "Coll",
                  "Ann",
                  {"One", "Two"},
                  {"", ""},
                  {{}, {}}},
        TitleCase{"BareNames",
                  "Level 1\n" + kA + "\nLevel 2\n" + kB,
                  "",
                  "",
                  {"Level 1", "Level 2"},
                  {"", ""},
                  {{}, {}}},
        // A line right below a level is that level's note, not the next one's name.
        TitleCase{"NoteBelowIsNotTheNextName",
                  kA + "solved in 10 moves\n" + kB,
                  "",
                  "",
                  {"", ""},
                  {"", ""},
                  {{"solved in 10 moves"}, {}}},
        TitleCase{"NameAfterTitleParagraph",
                  kA + "Title: One\nComment: nice\n\nSpiral\n" + kB,
                  "",
                  "",
                  {"One", "Spiral"},
                  {"", ""},
                  {{"Comment: nice"}, {}}},
        TitleCase{"NoTexts", kA + "\n" + kB, "", "", {"", ""}, {"", ""}, {{}, {}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TextLevels, TheTextsSizeIsLimitedBeforeAnythingIsRead) {
    std::string text = kA;
    // The padding follows the last line break of kA, so it forms one blank line and adds no row or
    // level; only the size changes.
    text += std::string(kMaxLevelTextBytes - text.size(), ' ');
    EXPECT_EQ(ParseTextLevels(text).levels.size(), 1u);

    // One byte past the limit is enough. The count reports the full size, and level 0 says that
    // the problem belongs to the text as a whole.
    text += ' ';
    const TextLevelProblem problem = ProblemOf(text);
    EXPECT_EQ(problem.reason, TextLevelReason::TextTooLarge);
    EXPECT_EQ(problem.count, static_cast<std::int64_t>(kMaxLevelTextBytes + 1));
    EXPECT_EQ(problem.level, 0);
}

TEST(TextLevels, TheNumberOfLevelsIsLimitedBeforeAnyLevelIsRead) {
    // Each level here lacks a keeper: at the limit the first level is refused for it, past the limit
    // the count is refused before any level is looked at.
    std::string text;
    for (std::size_t i = 0; i < kMaxTextLevels; ++i) {
        text += "#\n\n";
    }
    EXPECT_EQ(ProblemOf(text).reason, TextLevelReason::NoKeeper);

    text += "#\n";
    const TextLevelProblem problem = ProblemOf(text);
    EXPECT_EQ(problem.reason, TextLevelReason::TooManyLevels);
    EXPECT_EQ(problem.count, static_cast<std::int64_t>(kMaxTextLevels + 1));
    // The line named is where the first level too many starts: with a limit of 3 that would be 2 *
    // 3 + 1 = 7.
    EXPECT_EQ(problem.line, static_cast<std::int32_t>(2 * kMaxTextLevels + 1));
}

}  // namespace
}  // namespace bp::levels
