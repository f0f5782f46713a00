// Telling a pasted move line from anything else.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "levels/MoveLineText.h"

namespace bp::levels {
namespace {

// Runs pasted texts through ReadMoveLine, which gives back the move letters without the blanks and
// line ends, or nothing at all if any other character occurs.
struct MoveCase {
    const char* name;
    std::string text;
    // Holds nullopt when the text is no move line. Blanks alone count as that too, not as an empty
    // row of moves.
    std::optional<std::string> letters;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveLine : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveLine, IsOnlyTheKernelsLettersWithBlanksBetween) {
    EXPECT_EQ(ReadMoveLine(GetParam().text), GetParam().letters);
}

// The Nul case passes its length of 3 because a string built from the bare literal would end at
// the zero byte and leave "l", a valid move line.
INSTANTIATE_TEST_SUITE_P(
    MoveLineText, MoveLine,
    ::testing::Values(MoveCase{"AllLetters", "lurdLURD", "lurdLURD"},
                      MoveCase{"Blanks", " l u\r\n r\tD \n", "lurD"}, MoveCase{"CrOnly", "ll\rRR\r", "llRR"},
                      MoveCase{"Empty", "", std::nullopt}, MoveCase{"OnlyBlanks", " \r\n\t", std::nullopt},
                      MoveCase{"OtherLetter", "lurx", std::nullopt}, MoveCase{"Comma", "l,u", std::nullopt},
                      MoveCase{"Counts", "3l", std::nullopt}, MoveCase{"Level", "#@$.#", std::nullopt},
                      MoveCase{"Nul", std::string("l\0u", 3), std::nullopt}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace bp::levels
