// Fresh puzzles: the size follows the player's progress or the chosen ball count, and what comes back
// is a proven level with that many balls; a cancel gives nothing at once.
#include <gtest/gtest.h>

#include "editor/FreshPuzzle.h"
#include "generator/LevelPuzzle.h"
#include "solver/PushRules.h"

namespace bp::editor {
namespace {

TEST(FreshPuzzleTest, SizeFollowsProgressOrTheChosenBalls) {
    struct Case {
        std::int32_t level;
        std::optional<std::int32_t> chosen;
        std::int32_t width, height, balls;
    };
    const Case cases[] = {
        {1, std::nullopt, 9, 7, 2},
        {7, std::nullopt, 10, 8, 3},
        {30, std::nullopt, 12, 9, 6},
        {1, 8, 12, 10, 7},
        {30, 2, 9, 7, 2},
        {1, 1, 9, 7, 2},
    };
    for (const Case& c : cases) {
        const FreshPuzzleSize size = FreshPuzzleSizeFor(c.level, c.chosen);
        EXPECT_EQ(size.width, c.width) << c.level;
        EXPECT_EQ(size.height, c.height) << c.level;
        EXPECT_EQ(size.balls, c.balls) << c.level;
    }
}

TEST(FreshPuzzleTest, GivesAProvenLevelOrNothingWhenCancelled) {
    const FreshPuzzleSize size = FreshPuzzleSizeFor(1, 3);
    const std::optional<generator::DesignedLevel> designed = DesignFreshPuzzle(size, 42, 60, nullptr);
    ASSERT_TRUE(designed.has_value());
    EXPECT_EQ(designed->balls, 3);
    EXPECT_LE(designed->level.width, size.width);
    const solver::ReplayResult replay =
        solver::ReplayLurd(generator::PuzzleFromLevel(designed->level), designed->solution);
    EXPECT_TRUE(replay.solved);
    EXPECT_EQ(replay.pushes, designed->pushes);

    std::atomic<bool> cancel{true};
    EXPECT_FALSE(DesignFreshPuzzle(size, 42, 60, &cancel).has_value());
}

// With many balls the starts come from a narrowed search whose pulls only bound the pushes from above;
// a start the proof finds too easy (under three pushes a ball) is not offered as a puzzle.
TEST(FreshPuzzleTest, ManyBallsGiveAPuzzleOfAtLeastThreePushesABall) {
    const FreshPuzzleSize size = FreshPuzzleSizeFor(1, 7);
    // The first proven start of this seed has 18 pushes. A long wait: only the answer matters here.
    const std::optional<generator::DesignedLevel> designed = DesignFreshPuzzle(size, 1, 600, nullptr);
    ASSERT_TRUE(designed.has_value());
    EXPECT_EQ(designed->balls, 7);
    EXPECT_GE(designed->pushes, 3 * 7);
}

}  // namespace
}  // namespace bp::editor
