// The quality measures behind the level gates, each on a room small enough to count by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/LevelPuzzle.h"
#include "generator/LevelQuality.h"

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
        EXPECT_EQ(traps.trapsByBall.size(), puzzle.balls.size()) << c.what;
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
    EXPECT_EQ(StrayPillars(level, MeasureLineUse(puzzle, "RRR")), 1);
    const levels::LevelRows used = Level({
        "########",
        "#@$  . #",
        "#   #  #",
        "#      #",
        "########",
    });
    EXPECT_EQ(StrayPillars(used, MeasureLineUse(PuzzleFromLevel(used), "RRR")), 0);
}

TEST(RoomFeaturesTest, KeeperWedgedAndLikeness) {
    EXPECT_TRUE(KeeperWedged(PuzzleFromLevel(Level({"#####", "#.$ #", "#$@ #", "#.  #", "#####"}))));
    EXPECT_FALSE(KeeperWedged(PuzzleFromLevel(Level(kTwoLanes))));
    const Puzzle room = PuzzleFromLevel(Level(kTwoLanes));
    EXPECT_DOUBLE_EQ(RoomLikeness(room, room), 1.0);
    EXPECT_LT(RoomLikeness(room, PuzzleFromLevel(Level({"#########", "#@$    .#", "#########"}))), 0.7);
}

TEST(RankCorrelationTest, OrderedReversedAndTied) {
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2, 3, 4}), 1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation({4, 3, 2, 1}), -1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation({5, 5, 5}), 1.0);
}

}  // namespace
