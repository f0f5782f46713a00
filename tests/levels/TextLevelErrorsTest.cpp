// Level texts that are refused: each with its reason and the level, line and column it names, and the
// sentence the player reads. The outside of a level is what a flood from the edge reaches, which the
// kernel's inside-floor rule does not always agree with.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "levels/TextLevels.h"

namespace bp::levels {

// A failed comparison shows the problem as the player would read it.
void PrintTo(const TextLevelProblem& problem, std::ostream* os) {
    *os << "{reason " << static_cast<int>(problem.reason) << ": " << DescribeTextLevelProblem(problem) << "}";
}

namespace {

using kernel::CellCode;
using R = TextLevelReason;

TextLevelProblem ProblemOf(const std::string& text) {
    try {
        ParseTextLevels(text);
    } catch (const TextLevelError& error) {
        return error.Problem();
    }
    ADD_FAILURE() << "the text was accepted";
    return {};
}

struct BadText {
    const char* name;
    std::string text;
    TextLevelProblem expected;
};

void PrintTo(const BadText& c, std::ostream* os) {
    *os << c.name;
}

class Refused : public ::testing::TestWithParam<BadText> {};

TEST_P(Refused, NamesTheReasonLevelLineAndColumn) {
    EXPECT_EQ(ProblemOf(GetParam().text), GetParam().expected) << GetParam().text;
}

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

const std::string kGood = "#####\n#@$.#\n#####\n\n";  // lines 1 to 4, before the bad level

INSTANTIATE_TEST_SUITE_P(
    TextLevels, Refused,
    ::testing::Values(
        BadText{"NoLevelAtAll", "Hello\n\n; nothing here\n-----\n", {R::NoLevel, 0, "", 0, 0, 0, 0}},
        BadText{"Tab", kGood + "#####\n#\t@$.#\n#####\n", {R::BadCharacter, 2, "", 6, 2, '\t', 0}},
        BadText{"TabIndent", "\t#####\n\t#@$.#\n\t#####\n", {R::BadCharacter, 1, "", 1, 1, '\t', 0}},
        BadText{"Letter", "#####\n#@$x.#\n#####\nTitle: Typo\n", {R::BadCharacter, 1, "Typo", 2, 4, 'x', 0}},
        BadText{"CountAtRowEnd", "#####|#@$.3|#####\n", {R::CountWithoutCell, 1, "", 1, 11, 0, 0}},
        BadText{
            "CountBeforeWrongCharacter", "#####\n#@$.2x\n#####\n", {R::BadCharacter, 1, "", 2, 6, 'x', 0}},
        BadText{"CountZero", "0#####\n#@$.#\n#####\n", {R::CountOutOfRange, 1, "", 1, 1, 0, 40}},
        BadText{"CountPastTheBoard",
                "#####\n#@$.#\n#999999999999 #\n",
                {R::CountOutOfRange, 1, "", 3, 2, 1'000'000, 40}},
        // The 41st cell of the widest row is named.
        BadText{"TooWide", "40#1#\n#@$.#\n#####\n", {R::TooWide, 1, "", 1, 5, 41, 40}},
        // The blank columns every row starts with are not counted.
        BadText{"TooWideAfterTheIndent", "  #####\n  #@$.#\n  40#1#\n", {R::TooWide, 1, "", 3, 7, 41, 40}},
        BadText{"TooTall", Repeated("#\n", 41), {R::TooTall, 1, "", 41, 1, 41, 40}},
        BadText{"NoKeeper", kGood + "   #####\n   # $.#\n   #####\n", {R::NoKeeper, 2, "", 5, 4, 0, 0}},
        // Through an indent, run-length counts and '|': the second '@' is byte 10 of line 1.
        BadText{"SecondKeeper", "9#|#@3-$.@#|9#\nTitle: Twins\n", {R::SecondKeeper, 1, "Twins", 1, 10, 0, 0}},
        BadText{"SecondKeeperIndented",
                kGood + "Pair\n   ######\n   #@$.+#\n   ######\n",
                {R::SecondKeeper, 2, "Pair", 7, 8, 0, 0}},
        BadText{"KeeperOutside", "@ #####\n  #$. #\n  #####\n", {R::KeeperOutside, 1, "", 1, 1, 0, 0}},
        BadText{"KeeperBesideAnOpenRow", "#####\n#@$.\n#####\n", {R::KeeperOutside, 1, "", 2, 2, 0, 0}},
        // Walled every way, the keeper still walks out past the short third row; that cell is named.
        BadText{"OpenToEdge", "#####\n#@$.#\n#   \n#####\n", {R::OpenToEdge, 1, "", 3, 5, 0, 0}},
        // A ball in the gap does not close the room: it could be pushed out.
        BadText{"OpenThroughABall", "#####\n#@ .#\n##$##\n", {R::OpenToEdge, 1, "", 3, 3, 0, 0}},
        BadText{"BallOutside", "#####\n#@ .#\n##### $\n", {R::BallOutside, 1, "", 3, 7, 0, 0}},
        BadText{"HoleOutside", "#####\n#@$ #\n##### .\n", {R::HoleOutside, 1, "", 3, 7, 0, 0}},
        BadText{"FewerHolesThanBalls",
                kGood + "######\n#@$$.#\n######\n",
                {R::FewerHolesThanBalls, 2, "", 5, 1, 2, 1}},
        BadText{
            "MoreHolesThanBalls", "######\n#+$..#\n######\n", {R::MoreHolesThanBalls, 1, "", 1, 1, 1, 3}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TextLevels, TheMessageNamesTheLevelItsTitleTheLineAndTheColumn) {
    try {
        ParseTextLevels(kGood + "Pair\n   ######\n   #@$.+#\n   ######\n");
        FAIL() << "the text was accepted";
    } catch (const TextLevelError& error) {
        EXPECT_STREQ(error.what(), "Level 2 \"Pair\", line 7, column 8: a second keeper; a level has one.");
    }
    EXPECT_EQ(DescribeTextLevelProblem({R::TextTooLarge, 0, "", 0, 0, 5'000'000, 4'194'304}),
              "The text is 5000000 bytes long, more than the 4194304 bytes a paste or file may have.");
    EXPECT_EQ(DescribeTextLevelProblem({R::BadCharacter, 3, "", 9, 4, '\t', 0}),
              "Level 3, line 9, column 4: a tab (tabs are not floor; use spaces, '-' or '_') is not a level "
              "character.");
    EXPECT_EQ(
        DescribeTextLevelProblem({R::MoreHolesThanBalls, 1, "", 2, 1, 1, 2}),
        "Level 1, line 2, column 1: the level has 2 holes but only 1 ball, so it could never be solved.");
}

// A notch from the top edge bends under a wall: the kernel's rule finds something in all four straight
// runs from its inner cells and draws them as floor, though a flood from the edge reaches them. The level
// itself is closed and fine; a ball put in the notch is outside the walls.
TEST(TextLevels, OutsideIsWhatTheEdgeReachesNotWhatTheKernelDrawsAsFloor) {
    const std::string notch =
        "### #####\n"
        "###   ###\n"
        "##### ###\n"
        "#########\n"
        "#@ $  .#\n"
        "########\n";
    const kernel::Board board = PlaceTextLevel(ParseTextLevels(notch).levels.at(0));
    EXPECT_EQ(board.Code({4, 1}), CellCode::Outside);
    EXPECT_EQ(board.Code({6, 3}), CellCode::EmptyFloor);  // the kernel's rule: inside

    std::string ballInNotch = notch;
    ballInNotch.replace(ballInNotch.find("##### ###"), 9, "#####$###");
    ballInNotch.replace(ballInNotch.find("#@ $  .#"), 8, "#@ $ ..#");
    EXPECT_EQ(ProblemOf(ballInNotch), (TextLevelProblem{R::BallOutside, 1, "", 3, 6, 0, 0}));
}

}  // namespace
}  // namespace bp::levels
