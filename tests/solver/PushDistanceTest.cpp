// Push distances that count the keeper's walk around the ball, the sides of a ball the keeper can get
// to, and the bound built on them: each checked against a plain breadth-first search over every ball
// placement and keeper cell in small random rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/Deadlocks.h"
#include "solver/Matching.h"
#include "solver/Positions.h"
#include "solver/PushGraph.h"
#include "solver/Solver.h"

namespace {

using namespace bp::solver;
using bp::solver::testing::FewestPushesByBruteForce;
using bp::solver::testing::Position;
using bp::solver::testing::RandomRoom;

constexpr unsigned kPushLeft = 1u << 0, kPushUp = 1u << 1, kPushRight = 1u << 2, kPushDown = 1u << 3;

TEST(KeeperSidesTest, SidesTheKeeperCanWalkToAroundALoneBall) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        unsigned sides;
    } cases[] = {
        {"open floor all round",
         {"#######", "#     #", "#  $  #", "# @   #", "#######"},
         kPushLeft | kPushUp | kPushRight | kPushDown},
        {"ball in a doorway, keeper on its left",
         {"#######", "#  #  #", "#@ $  #", "#  #  #", "#######"},
         kPushRight},
        {"ball in a doorway, keeper on its right",
         {"#######", "#  #  #", "#  $ @#", "#  #  #", "#######"},
         kPushLeft},
        {"other balls do not count: they can be moved",
         {"#######", "#  #  #", "#@$$  #", "#  #  #", "#######"},
         kPushRight},
        {"keeper on the last row walks along it under the ball",
         {"#######", "#     #", "#     #", "#  $  #", "##@.###"},
         kPushLeft | kPushUp | kPushRight | kPushDown},
        {"a keeper above never steps back onto the last row",
         {"#######", "#@    #", "#     #", "#  $  #", "###.###"},
         kPushLeft | kPushRight | kPushDown},
        {"keeper walled off from the ball", {"#######", "#@#   #", "### $ #", "#######"}, 0},
    };
    for (const auto& c : cases) {
        const Puzzle puzzle = Position(c.rows);
        const PushGraph graph(puzzle);
        EXPECT_EQ(graph.KeeperSides(puzzle.balls.back(), puzzle.keeper), c.sides) << c.what;
    }
}

// A ball that could reach the hole if the keeper could get behind it at the
// corner: it cannot, so the cell is dead whichever side the keeper starts on.
TEST(PushDistanceTest, TheKeeperMustBeAbleToGetToTheNextPush) {
    const Puzzle puzzle = Position({
        "#######",
        "###  ##",
        "#@$ ###",
        "### ###",
        "###.###",
        "#######",
    });
    const PushGraph graph(puzzle);
    const int ball = puzzle.balls[0];
    EXPECT_TRUE(graph.IsDead(ball));
    EXPECT_EQ(graph.PushesToHole(ball), kUnreachable);
    EXPECT_EQ(graph.PushesToHoleOf(0, ball), kUnreachable);
    // Pushed down from above, it does reach the hole.
    EXPECT_EQ(graph.PushesToHole(CellAt(4, 3), kPushDown), 2);
    EXPECT_EQ(graph.PushesToHole(CellAt(4, 3), kPushRight), kUnreachable);
}

// One ball: its keeper-aware distance from the sides the keeper can walk to
// is exactly the fewest pushes, and the ball is marked dead exactly when the
// level cannot be solved.
TEST(PushDistanceTest, LoneBallDistanceIsTheFewestPushes) {
    int solvable = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const std::vector<std::string> rows = RandomRoom(seed, 1);
        if (rows.empty()) {
            continue;
        }
        const Puzzle puzzle = Position(rows);
        if (puzzle.IsSolved(puzzle.balls)) {
            continue;
        }
        const PushGraph graph(puzzle);
        const int ball = puzzle.balls[0];
        const int fewest = FewestPushesByBruteForce(graph);
        const int distance = graph.PushesToHoleOf(0, ball, graph.KeeperSides(ball, puzzle.keeper));
        const std::string where = "seed " + std::to_string(seed) + "\n" + [&] {
            std::string text;
            for (const std::string& row : rows) {
                text += row + "\n";
            }
            return text;
        }();
        EXPECT_EQ(distance, fewest < 0 ? kUnreachable : fewest) << where;
        EXPECT_EQ(graph.PushesToHole(ball, graph.KeeperSides(ball, puzzle.keeper)), distance) << where;
        EXPECT_LE(graph.PushesToHole(ball), distance)
            << "no side does better than the keeper's best" << where;
        EXPECT_EQ(DeadBalls(graph, puzzle.balls, puzzle.keeper).empty(), fewest >= 0) << where;
        solvable += fewest >= 0 ? 1 : 0;
    }
    EXPECT_GT(solvable, 100) << "the rooms should mostly be solvable, or they test little";
}

// Two balls: the bound from the keeper's cell never exceeds the fewest
// pushes, the solver finds exactly them, and a ball marked dead means the
// position cannot be solved.
TEST(PushDistanceTest, BoundStaysBelowTheFewestPushesAndTheSolverFindsThem) {
    int solvable = 0;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        const std::vector<std::string> rows = RandomRoom(seed, 2);
        if (rows.empty()) {
            continue;
        }
        const Puzzle puzzle = Position(rows);
        if (puzzle.IsSolved(puzzle.balls)) {
            continue;
        }
        const PushGraph graph(puzzle);
        const int fewest = FewestPushesByBruteForce(graph);
        MatchingBound bound(graph);
        const int estimate = bound.Of(puzzle.balls.data(), 2, puzzle.keeper);
        SolverLimits limits;
        limits.fewestMoves = false;
        const SolveResult result = Solve(puzzle, limits);
        std::string where = "seed " + std::to_string(seed) + "\n";
        for (const std::string& row : rows) {
            where += row + "\n";
        }
        if (fewest < 0) {
            EXPECT_EQ(result.status, SolveStatus::Unsolvable) << where;
            continue;
        }
        ++solvable;
        EXPECT_LE(estimate, fewest) << where;
        EXPECT_LE(bound.Of(puzzle.balls.data(), 2), estimate) << "the keeper's cell only adds" << where;
        ASSERT_EQ(result.status, SolveStatus::Solved) << where;
        EXPECT_EQ(result.pushes, fewest) << where;
        EXPECT_TRUE(DeadBalls(graph, puzzle.balls, puzzle.keeper).empty()) << where;
    }
    EXPECT_GT(solvable, 50) << "the rooms should often be solvable, or they test little";
}

}  // namespace
