// Why a level text (a paste or a plain-text file) is refused and where: the reason, the level, the line and
// the column, kept as values so the window can word them in the player's language. DescribeTextLevelProblem
// is the one place that words them, in English.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace bp::levels {

enum class TextLevelReason {
    TextTooLarge,         // count: the text's bytes; limit: the most allowed
    TooManyLevels,        // count: the levels found; limit: the most allowed
    NoLevel,              // the text holds no row of a level
    BadCharacter,         // count: the byte's code
    CountWithoutCell,     // a run-length count with no cell character after it
    CountOutOfRange,      // count: the run length (0, or more than limit)
    TooWide,              // count: the level's width; limit: the board's
    TooTall,              // count: the level's height; limit: the board's
    NoKeeper,             // line and column: the level's first row
    SecondKeeper,         // line and column: the second keeper
    KeeperOutside,        // a straight run from the keeper leaves the rows without meeting a wall
    OpenToEdge,           // line and column: the cell where the keeper walks out of the rows
    BallOutside,          // a ball the flood from the edge reaches (see TextLevelCheck.h)
    HoleOutside,          // a hole the flood from the edge reaches: it could never be filled
    FewerHolesThanBalls,  // count: balls; limit: holes
    MoreHolesThanBalls,   // count: balls; limit: holes (a level is solved when every hole is filled)
};

struct TextLevelProblem {
    TextLevelReason reason = TextLevelReason::NoLevel;
    std::int32_t level = 0;   // from 1; 0 when the problem is the whole text's
    std::string title;        // the level's title, when the text gives it one
    std::int32_t line = 0;    // from 1; 0 when no line is meant
    std::int32_t column = 0;  // from 1, in bytes; 0 when no column is meant
    std::int64_t count = 0;
    std::int64_t limit = 0;

    friend bool operator==(const TextLevelProblem&, const TextLevelProblem&) = default;
};

// The problem as one English sentence naming the level, the line and the column.
std::string DescribeTextLevelProblem(const TextLevelProblem& problem);

class TextLevelError : public std::runtime_error {
  public:
    explicit TextLevelError(TextLevelProblem problem);
    const TextLevelProblem& Problem() const { return problem_; }

  private:
    TextLevelProblem problem_;
};

}  // namespace bp::levels
