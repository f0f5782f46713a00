// The quality measures behind the level gates, each on a room small enough to count by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/LevelPuzzle.h"
#include "generator/LevelQuality.h"
#include "levels/LevelReader.h"

namespace {

using namespace bp::generator;
namespace levels = bp::levels;

levels::LevelRows Level(const std::vector<std::string>& rows) {
    return {static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), rows};
}

// Two balls, each in a lane of its own: the fewest pushes come ball by ball.
const std::vector<std::string> kTwoLanes{
    "######",
    "#@$ .#",
    "# $ .#",
    "######",
};

TEST(SerialCheckTest, LanesOfTheirOwnAreSolvedBallByBallAndNothingBeatsTheFewestPushes) {
    const Puzzle puzzle = PuzzleFromLevel(Level(kTwoLanes));
    const PushGraph graph(puzzle);
    const Position start{puzzle.balls, puzzle.keeper};
    EXPECT_EQ(CheckSerial(graph, start, 4, 10'000), SerialAnswer::Serial);
    EXPECT_EQ(CheckSerial(graph, start, 3, 10'000), SerialAnswer::NotSerial);
}

TEST(SolvableShareTest, CountsEveryPositionAndWhichOfThemCanStillBeSolved) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::size_t reachable, solvable;
    } cases[] = {
        {"pushed straight in", {"#######", "#@ $ .#", "#######"}, 3, 3},
        // The keeper stands on the wrong side: the one push it can make leaves the ball where it is lost.
        {"keeper on the wrong side", {"#######", "#  $@.#", "#######"}, 2, 0},
    };
    for (const auto& c : cases) {
        const Puzzle puzzle = PuzzleFromLevel(Level(c.rows));
        const PushGraph graph(puzzle);
        PositionSpace space(graph);
        const SolvableShare share = CountSolvableShare(space, {puzzle.balls, puzzle.keeper}, 1000);
        EXPECT_TRUE(share.complete) << c.what;
        EXPECT_EQ(share.reachable, c.reachable) << c.what;
        EXPECT_EQ(share.solvable, c.solvable) << c.what;
        EXPECT_FALSE(CountSolvableShare(space, {puzzle.balls, puzzle.keeper}, 0).complete) << c.what;
    }
}

TEST(HiddenTrapsTest, CountsTheDeadEndsOnOfferAlongTheLineButNotTheObviousOnes) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::string line;
        int traps;
    } cases[] = {
        {"two lanes", kTwoLanes, "RRlldRR", 0},
        // A small two-ball room where one push on offer along the line loses the level unseen.
        {"a corner to keep open",
         {" ####   ", " #  #   ", " #$ ####", "##.$   #", "#  @ . #", "#    ###", "######  "},
         "luRuulDDrdrruLLddlluRRR",
         1},
    };
    for (const auto& c : cases) {
        const Puzzle puzzle = PuzzleFromLevel(Level(c.rows));
        const PushGraph graph(puzzle);
        PositionSpace space(graph);
        ASSERT_TRUE(ReplayLurd(puzzle, c.line).solved) << c.what;
        const TrapCount traps = CountHiddenTraps(space, {puzzle.balls, puzzle.keeper}, c.line, 100'000);
        EXPECT_EQ(traps.traps, c.traps) << c.what;
        EXPECT_EQ(traps.undecided, 0) << c.what;
    }
}

TEST(RoomFeaturesTest, HoleShapesAreTheSameTurnedOrMirrored) {
    const auto shapeOf = [](const std::vector<std::string>& rows) {
        return HoleShape(PuzzleFromLevel(Level(rows)));
    };
    const std::string corner = shapeOf({"#####", "#@ $#", "#..$#", "#.$ #", "#####"});
    EXPECT_EQ(shapeOf({"#####", "#@$ #", "#..$#", "# .$#", "#####"}), corner);  // mirrored
    EXPECT_EQ(shapeOf({"#####", "#.$@#", "#..$#", "#$  #", "#####"}), corner);  // turned
    EXPECT_NE(shapeOf({"#####", "#.$@#", "#.$ #", "#.$ #", "#####"}), corner);  // a line
}

TEST(RoomFeaturesTest, AWallPieceNoBallPassesIsStray) {
    const levels::LevelRows level = Level({
        "########",
        "#@$  . #",
        "#      #",
        "#   #  #",
        "#      #",
        "########",
    });
    const Puzzle puzzle = PuzzleFromLevel(level);
    const LineUse use = MeasureLineUse(puzzle, "RRR");
    EXPECT_EQ(StrayPillars(level, use), 1);
    // Cleared, the piece is floor and nothing else moves.
    const levels::LevelRows cleared = WithoutStrayPillars(level, use);
    EXPECT_EQ(cleared.rows[3], "#      #");
    EXPECT_EQ(StrayPillars(cleared, use), 0);
    for (std::size_t row : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(cleared.rows[row], level.rows[row]) << row;
    }
    const levels::LevelRows used = Level({
        "########",
        "#@$  . #",
        "#   #  #",
        "#      #",
        "########",
    });
    const LineUse usedUse = MeasureLineUse(PuzzleFromLevel(used), "RRR");
    EXPECT_EQ(StrayPillars(used, usedUse), 0);
    EXPECT_EQ(WithoutStrayPillars(used, usedUse), used);
}

TEST(RoomFeaturesTest, KeeperWedgedAndLikeness) {
    EXPECT_TRUE(KeeperWedged(PuzzleFromLevel(Level({"#####", "#.$ #", "#$@ #", "#.  #", "#####"}))));
    EXPECT_FALSE(KeeperWedged(PuzzleFromLevel(Level(kTwoLanes))));
    const Puzzle room = PuzzleFromLevel(Level(kTwoLanes));
    EXPECT_DOUBLE_EQ(RoomLikeness(room, room), 1.0);
    EXPECT_LT(RoomLikeness(room, PuzzleFromLevel(Level({"#########", "#@$    .#", "#########"}))), 0.7);
}

// A two-ball room that passes every gate.
const std::vector<std::string> kPassingRoom{
    "    #####", "    #   #", "#####  @#", "#. ##   #", "#    $###", "#  $# #  ", "#    .#  ", "#######  ",
};
constexpr const char* kPassingLine = "lldDlllddrUdrrUUUruulDDDDulLLdlU";

// Two balls that pass the cheap gates, but no push on offer is a trap and nearly every position can
// still be solved.
const std::vector<std::string> kForgivingRoom{
    "  ####   ", "  #  #   ", "  #  ####", "### $   #", "#  $##  #", "#    @  #", "#  ..   #", "#########",
};

// The generator asks only whether a level passes, and stops measuring at the first gate it fails; its
// answer, and the measures of a level that passes, must be the full measure's.
TEST(LevelQualityTest, MeasuringUntilAGateFailsAgreesWithTheFullMeasure) {
    const std::vector<std::pair<levels::LevelRows, std::string>> cases{
        {Level(kPassingRoom), kPassingLine},
        {Level(kTwoLanes), "RRlldRR"},
        {Level(kForgivingRoom), "llUURuulDDDDldRurrruuLLulDDD"},
    };
    bool passed = false;
    bool failed = false;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [level, lurd] = cases[i];
        const LevelQuality full = MeasureLevel(level, lurd, QuickQualityLimits());
        const bool passes = LevelGateFailures(full, false).empty();
        const std::optional<LevelQuality> quick = MeasurePassing(level, lurd, QuickQualityLimits());
        EXPECT_EQ(quick.has_value(), passes) << "case " << i;
        if (quick) {
            EXPECT_EQ(quick->traps.traps, full.traps.traps) << "case " << i;
            EXPECT_EQ(quick->solvable.solvable, full.solvable.solvable) << "case " << i;
            EXPECT_EQ(quick->effort, full.effort) << "case " << i;
        }
        (passes ? passed : failed) = true;
    }
    // The cases show both answers.
    EXPECT_TRUE(passed);
    EXPECT_TRUE(failed);
}

TEST(RankCorrelationTest, OrderedReversedAndTied) {
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2, 3, 4}), 1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation({4, 3, 2, 1}), -1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation({5, 5, 5}), 1.0);
}

}  // namespace
