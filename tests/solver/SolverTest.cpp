// The solver: the fewest pushes, then the fewest moves; positions that can
// never be solved; the budget and the cancel flag; the matching bound and the
// dead-ball checks the game's warnings use.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "solver/Deadlocks.h"
#include "solver/Matching.h"
#include "solver/Positions.h"
#include "solver/PushGraph.h"
#include "solver/PushRules.h"
#include "solver/Solver.h"

namespace {

using namespace bp::solver;
using bp::solver::testing::Position;

void ExpectReplays(const Puzzle& puzzle, const SolveResult& result) {
    const ReplayResult replay = ReplayLurd(puzzle, result.lurd);
    EXPECT_TRUE(replay.legal) << replay.problem;
    EXPECT_TRUE(replay.solved);
    EXPECT_EQ(replay.pushes, result.pushes);
    EXPECT_EQ(replay.moves, result.moves);
}

TEST(AssignmentTest, FindsTheCheapestAssignment) {
    const struct {
        const char* what;
        std::vector<int> cost;
        int rows;
        int columns;
        int expected;
    } cases[] = {
        {"diagonal is not always best", {1, 2, 2, 4}, 2, 2, 4},
        {"one row takes the cheapest column", {5, 3, 9}, 1, 3, 3},
        {"a column is used once", {1, 9, 1, 2}, 2, 2, 3},
        {"three by three", {4, 1, 3, 2, 0, 5, 3, 2, 2}, 3, 3, 5},
        {"wide table leaves a column over", {7, 1, 8, 2, 9, 3}, 2, 3, 3},
        {"unreachable entries are avoided", {kUnreachable, 1, 2, kUnreachable}, 2, 2, 3},
        {"no assignment without unreachable", {kUnreachable, 1, kUnreachable, 2}, 2, 2, kUnreachable},
    };
    Assignment assignment;
    for (const auto& c : cases) {
        EXPECT_EQ(assignment.Solve(c.cost, c.rows, c.columns), c.expected) << c.what;
    }
}

// Many holes that only one ball can reach: every row but one must take an
// unreachable entry, and the costs of those must not add up past what the
// arithmetic holds.
TEST(AssignmentTest, ManyRowsWithOnlyOneReachableColumnHaveNoAssignment) {
    for (int size : {2, 40, 200}) {
        std::vector<int> cost(static_cast<std::size_t>(size * size), kUnreachable);
        for (int row = 0; row < size; ++row) {
            cost[static_cast<std::size_t>(row * size)] = 3 + row;  // all in the first column
        }
        Assignment assignment;
        EXPECT_EQ(assignment.Solve(cost, size, size), kUnreachable) << size << " rows";
        // With a second column open to the second row, two rows can be served.
        if (size == 2) {
            cost[3] = 5;
            EXPECT_EQ(assignment.Solve(cost, size, size), 3 + 5);
        }
    }
}

// Both balls sit one cell from their holes, yet each wants the other's hole
// nearer: the matching still gives one push each.
TEST(MatchingBoundTest, CountsLoneBallPushesToDistinctHoles) {
    const Puzzle puzzle = Position({"##########", "#.$ @  $.#", "##########"});
    const PushGraph graph(puzzle);
    MatchingBound bound(graph);
    EXPECT_EQ(bound.Of(puzzle.balls.data(), 2), 2);
    const int oneBall[] = {puzzle.balls[0]};
    EXPECT_EQ(bound.Of(oneBall, 1), kUnreachable) << "a hole without a ball";
}

TEST(SolverTest, FindsFewestPushesAndALineThatReplays) {
    const Puzzle puzzle = Position({
        "########",
        "#  .   #",
        "# $$ . #",
        "#  @   #",
        "# .$## #",
        "#      #",
        "########",
    });
    for (bool fewestMoves : {false, true}) {
        SolverLimits limits;
        limits.fewestMoves = fewestMoves;
        const SolveResult result = Solve(puzzle, limits);
        ASSERT_EQ(result.status, SolveStatus::Solved) << result.reason;
        EXPECT_TRUE(result.pushOptimal);
        EXPECT_EQ(result.movesOptimal, fewestMoves);
        EXPECT_EQ(result.pushes, 7);
        ExpectReplays(puzzle, result);
    }
}

// Either ball may go first with one push each; starting left walks 2 + 6 steps,
// starting right 3 + 6.
TEST(SolverTest, AmongFewestPushesTakesTheFewestMoves) {
    const Puzzle puzzle = Position({"############", "#.$  @   $.#", "############"});
    const SolveResult result = Solve(puzzle, SolverLimits{});
    ASSERT_EQ(result.status, SolveStatus::Solved) << result.reason;
    EXPECT_EQ(result.pushes, 2);
    EXPECT_EQ(result.moves, 10);
    EXPECT_EQ(result.lurd, "llLrrrrrrR");
    EXPECT_TRUE(result.movesOptimal);
}

// A caller that gives a wrong count of pushes still gets the true optimum.
TEST(SolverTest, KnownPushesSkipTheProofButAWrongCountIsCorrected) {
    const Puzzle puzzle = Position({"############", "#.$  @   $.#", "############"});
    for (bool fewestMoves : {true, false}) {
        for (int known : {2, 1}) {
            SolverLimits limits;
            limits.knownPushes = known;
            limits.fewestMoves = fewestMoves;
            const SolveResult result = Solve(puzzle, limits);
            ASSERT_EQ(result.status, SolveStatus::Solved) << "known " << known << ", moves " << fewestMoves;
            EXPECT_TRUE(result.pushOptimal) << "known " << known << ", moves " << fewestMoves;
            EXPECT_EQ(result.pushes, 2) << "known " << known << ", moves " << fewestMoves;
            EXPECT_EQ(result.moves, fewestMoves ? 10 : 11) << "known " << known << ", moves " << fewestMoves;
        }
    }
}

// Proving the count afresh after a wrong one is part of the same solve: the
// positions tried with the wrong count are counted against the one budget,
// not forgotten by a solve that starts over with a budget of its own.
TEST(SolverTest, AWrongKnownCountSpendsFromTheSameBudget) {
    const Puzzle puzzle = Position({
        "   #### ",
        "   #  # ",
        "#### $# ",
        "#   $.##",
        "# . @  #",
        "###    #",
        "  ######",
    });
    const SolveResult fresh = Solve(puzzle, SolverLimits{});
    ASSERT_EQ(fresh.pushes, 8);
    for (int known : {6, 7}) {
        SolverLimits limits;
        limits.knownPushes = known;
        const SolveResult corrected = Solve(puzzle, limits);
        EXPECT_EQ(corrected.pushes, 8) << "known " << known;
        EXPECT_TRUE(corrected.movesOptimal) << "known " << known;
        EXPECT_GT(corrected.statesSeen, fresh.statesSeen) << "known " << known;
    }
}

// The game notices a solved level only after a key move.
TEST(SolverTest, LevelThatStartsSolvedGetsOneMoveThatKeepsItSolved) {
    for (const std::vector<std::string>& rows : {std::vector<std::string>{"#####", "#@ *#", "#####"},
                                                 std::vector<std::string>{"#####", "#@$ #", "#####"}}) {
        const Puzzle puzzle = Position(rows);
        const SolveResult result = Solve(puzzle, SolverLimits{});
        ASSERT_TRUE(result.found) << rows[1];
        EXPECT_EQ(result.lurd.size(), 1u) << rows[1];
        ExpectReplays(puzzle, result);
    }
    EXPECT_EQ(Solve(Position({"###", "#@#", "###"}), SolverLimits{}).status, SolveStatus::Unsolvable);
}

TEST(SolverTest, ProvesPositionsThatCanNeverBeSolved) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
    } cases[] = {
        {"ball in a corner", {"#####", "#$ .#", "# @ #", "#####"}},
        {"solution would need the ball on the last column", {"#####", "#@$ .", "#### "}},
        {"fewer balls than holes", {"######", "#@$..#", "######"}},
        {"two balls side by side on a wall", {"#######", "# $$  #", "# @ ..#", "#     #", "#######"}},
        {"keeper on the wrong side in a corridor", {"########", "#  .@$ #", "########"}},
    };
    for (const auto& c : cases) {
        const SolveResult result = Solve(Position(c.rows), SolverLimits{2.0, 100'000});
        EXPECT_EQ(result.status, SolveStatus::Unsolvable) << c.what << ": " << result.reason;
        EXPECT_FALSE(result.found) << c.what;
        EXPECT_FALSE(result.reason.empty()) << c.what;
    }
}

// The solver takes any Puzzle a caller builds; one outside its model is
// refused with a reason before anything is read from its tables.
TEST(SolverTest, RefusesPositionsOutsideItsModel) {
    const Puzzle good = Position({"#######", "# .$@ #", "#  $  #", "#  .  #", "#######"});
    ASSERT_EQ(good.balls.size(), 2u);
    const struct {
        const char* what;
        void (*spoil)(Puzzle&);
    } cases[] = {
        {"no keeper", [](Puzzle& p) { p.keeper = -1; }},
        {"keeper past the last cell", [](Puzzle& p) { p.keeper = kCellCount + 5; }},
        {"keeper on a wall", [](Puzzle& p) { p.keeper = CellAt(1, 1); }},
        {"keeper on a ball", [](Puzzle& p) { p.keeper = p.balls[0]; }},
        {"board wider than the game's", [](Puzzle& p) { p.width = kMaxBoardSide + 1; }},
        {"board taller than the game's", [](Puzzle& p) { p.height = 1000; }},
        {"board with no columns", [](Puzzle& p) { p.width = 0; }},
        {"ball on a wall", [](Puzzle& p) { p.balls.insert(p.balls.begin(), CellAt(1, 1)); }},
        {"ball off the board", [](Puzzle& p) { p.balls.push_back(kCellCount); }},
        {"ball with a negative cell", [](Puzzle& p) { p.balls.insert(p.balls.begin(), -3); }},
        {"balls out of cell order", [](Puzzle& p) { std::swap(p.balls[0], p.balls[1]); }},
        {"a ball listed twice", [](Puzzle& p) { p.balls.push_back(p.balls.back()); }},
        {"floor right of the board", [](Puzzle& p) { p.floor[static_cast<std::size_t>(CellAt(8, 2))] = 1; }},
        {"a hole below the board", [](Puzzle& p) { p.hole[static_cast<std::size_t>(CellAt(3, 6))] = 1; }},
        {"floor table too short", [](Puzzle& p) { p.floor.resize(10); }},
        {"hole entry neither 0 nor 1", [](Puzzle& p) { p.hole[static_cast<std::size_t>(CellAt(2, 2))] = 2; }},
    };
    for (const auto& c : cases) {
        Puzzle bad = good;
        c.spoil(bad);
        const SolveResult result = Solve(bad, SolverLimits{});
        EXPECT_EQ(result.status, SolveStatus::BadInput) << c.what;
        EXPECT_FALSE(result.found) << c.what;
        EXPECT_FALSE(result.reason.empty()) << c.what;
        EXPECT_EQ(result.statesSeen, 0u) << c.what;
    }
    EXPECT_EQ(Solve(good, SolverLimits{}).status, SolveStatus::Solved);
}

// A 40 x 40 snake of corridors two cells wide: the holes at its head, 161
// balls packed at its tail on every cell that still leads to a hole, the last
// hole moved along the snake until the bound is exactly 2^16 pushes. Counted
// in a node's 16 bits that would wrap to 0, which reads as "solved".
Puzzle FarFromSolved() {
    std::vector<std::string> rows(kMaxBoardSide, std::string(kMaxBoardSide, '#'));
    std::vector<std::pair<std::size_t, std::size_t>> snake;  // column, row along the snake
    bool rightwards = true;
    for (std::size_t y = 1; y + 1 <= 38; y += 3, rightwards = !rightwards) {
        for (std::size_t i = 0; i < 38; ++i) {
            const std::size_t x = rightwards ? 1 + i : 38 - i;
            rows[y][x] = rows[y + 1][x] = ' ';
            snake.emplace_back(x, y);
            snake.emplace_back(x, y + 1);
        }
        if (y + 4 <= 38) {
            const std::size_t gap = rightwards ? 37 : 1;
            rows[y + 2][gap] = rows[y + 2][gap + 1] = ' ';
            snake.emplace_back(gap, y + 2);
            snake.emplace_back(gap + 1, y + 2);
        }
    }
    constexpr std::size_t kBalls = 161;
    constexpr std::size_t kLastHoleFurther = 61;
    for (std::size_t i = 0; i + 1 < kBalls; ++i) {
        rows[snake[i].second][snake[i].first] = '.';
    }
    const auto [lastX, lastY] = snake[kBalls - 1 + kLastHoleFurther];
    rows[lastY][lastX] = '.';
    const auto [keeperX, keeperY] = snake[kBalls + kLastHoleFurther + 1];
    rows[keeperY][keeperX] = '@';
    const PushGraph holesOnly(Position(rows));
    std::size_t placed = 0;
    for (std::size_t i = snake.size(); i-- > 0 && placed < kBalls;) {
        const auto [x, y] = snake[i];
        if (holesOnly.PushesToHole(CellAt(static_cast<int>(x) + 1, static_cast<int>(y) + 1)) < kUnreachable) {
            rows[y][x] = '$';
            ++placed;
        }
    }
    return Position(rows);
}

TEST(SolverTest, RefusesAPositionFartherThanItCanCount) {
    const Puzzle puzzle = FarFromSolved();
    {
        const PushGraph graph(puzzle);
        MatchingBound bound(graph);
        ASSERT_EQ(bound.Of(puzzle.balls.data(), static_cast<int>(puzzle.balls.size()), puzzle.keeper),
                  1 << 16);
    }
    for (int known : {-1, 1 << 16}) {
        SolverLimits limits;
        limits.seconds = 1.0;
        limits.knownPushes = known;
        const SolveResult result = Solve(puzzle, limits);
        EXPECT_EQ(result.status, SolveStatus::Unknown) << "known " << known;
        EXPECT_FALSE(result.found) << "known " << known;
        EXPECT_NE(result.reason.find("more pushes than the solver can count"), std::string::npos)
            << "known " << known << ": " << result.reason;
    }
}

// An open hall with many balls keeps the search busy well past its first checks.
Puzzle BusyHall() {
    std::vector<std::string> rows{std::string(22, '#')};
    for (int y = 0; y < 14; ++y) {
        rows.push_back("#" + std::string(20, ' ') + "#");
    }
    rows.push_back(std::string(22, '#'));
    for (int i = 0; i < 8; ++i) {
        rows[static_cast<std::size_t>(3 + i)][static_cast<std::size_t>(4 + 2 * i)] = '$';
        rows[static_cast<std::size_t>(12 - i)][static_cast<std::size_t>(3 + 2 * i)] = '.';
    }
    rows[13][18] = '@';
    return Position(rows);
}

TEST(SolverTest, GivesUpWhenCancelledOrOutOfStates) {
    const Puzzle puzzle = BusyHall();
    std::atomic<bool> cancel{true};
    SolverLimits cancelled;
    cancelled.cancel = &cancel;
    const SolveResult stopped = Solve(puzzle, cancelled);
    EXPECT_EQ(stopped.status, SolveStatus::Unknown);
    EXPECT_EQ(stopped.reason, "cancelled");
    EXPECT_EQ(stopped.statesSeen, 0u) << "a cancel already set is answered before any search";

    const SolveResult small = Solve(puzzle, SolverLimits{60.0, 500});
    EXPECT_EQ(small.status, SolveStatus::Unknown);
    EXPECT_FALSE(small.found);
    EXPECT_LE(small.statesSeen, 600u);
}

// Balls that can never reach a hole, as the game's warning shows them.
TEST(DeadBallsTest, FindsDeadCellsAndFrozenBallsOffHoles) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> dead;  // x, y of the balls reported
    } cases[] = {
        {"ball in a corner", {"######", "#$  .#", "#  @ #", "# .$ #", "#    #", "######"}, {{2, 2}}},
        {"ball along a wall without a hole",
         {"#######", "#  $  #", "#     #", "# .$. #", "#  @  #", "#     #", "#######"},
         {{4, 2}}},
        {"ball along a wall with a hole on it",
         {"#######", "#  $ .#", "#     #", "# .$  #", "#  @  #", "#     #", "#######"},
         {}},
        {"two balls side by side on a wall with a hole",
         {"#######", "# $$ .#", "# @  .#", "#     #", "#######"},
         {{3, 2}, {4, 2}}},
        {"frozen pair, one already in its hole",
         {"#######", "# *$  #", "# @  .#", "#     #", "#######"},
         {{4, 2}}},
        {"square of four balls in the middle",
         {"########", "#      #", "# $$   #", "# $$ @ #", "#  ....#", "#      #", "########"},
         {{3, 3}, {4, 3}, {3, 4}, {4, 4}}},
        {"ball in a corner on its hole", {"######", "#*   #", "#  @ #", "######"}, {}},
        {"balls free to move", {"#######", "#     #", "# $ $ #", "#  @  #", "# . . #", "#######"}, {}},
        {"ball the keeper can never get behind", {"########", "#  .@$ #", "########"}, {{6, 2}}},
        {"ball whose next push needs the keeper where it cannot get",
         {"#######", "###  ##", "#@$ ###", "### ###", "###.###", "#######"},
         {{3, 3}}},
        {"another ball in the keeper's way can be moved",
         {"########", "#  .   #", "# $#$  #", "#@ #  .#", "########"},
         {}},
    };
    for (const auto& c : cases) {
        const Puzzle puzzle = Position(c.rows);
        const PushGraph graph(puzzle);
        std::vector<int> expected;
        for (const auto& [x, y] : c.dead) {
            expected.push_back(CellAt(x, y));
        }
        EXPECT_EQ(DeadBalls(graph, puzzle.balls, puzzle.keeper), expected) << c.what;
    }
}

}  // namespace
