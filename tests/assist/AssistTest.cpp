// The solver's view of the game's board: the conversion, dead-ball warnings on small boards and along
// every stored solution of the shipped levels, and the hint's first push.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assist/DeadBalls.h"
#include "assist/Hint.h"
#include "core/PushRoute.h"
#include "core/TestSupport.h"
#include "levels/LevelReader.h"
#include "solver/BoardPuzzle.h"
#include "solver/Solver.h"

namespace bp::assist {
namespace {

using kernel::Board;
using kernel::CellPos;
using testing::BoardFromRows;

// Makes one move by the key rules on a bare board; false when the keys would refuse it.
bool Move(Board& board, kernel::Direction direction) {
    // The rule check runs before anything is written, so a refused move leaves the board as it
    // was.
    const core::MoveCheck check = core::CanMove(board, direction);
    if (!check.allowed) {
        return false;
    }
    const CellPos next = kernel::Neighbour(board.keeper, direction);
    // The ball goes to the cell beyond before the keeper is written. The keeper's code then
    // replaces the ball at its old cell, so that cell needs no clearing of its own.
    if (check.push) {
        board.SetCode(kernel::Neighbour(next, direction), kernel::CellCode::Ball);
    }
    board.SetCode(next, kernel::CellCode::Keeper);
    // The old keeper cell is restored while board.keeper still names it. Moving the update of
    // board.keeper above this line would clear the keeper's new cell instead.
    board.SetCode(board.keeper, board.VacatedCode(board.keeper));
    board.keeper = next;
    return true;
}

// Solves the board and returns its push count. The search for the fewest moves is switched off
// because the callers compare pushes alone. The pushOptimal check matters because the count of
// just any solution would make a "one fewer" comparison meaningless.
int FewestPushes(const Board& board) {
    solver::SolverLimits limits;
    limits.fewestMoves = false;
    const solver::SolveResult result = solver::Solve(solver::PuzzleOf(board), limits);
    EXPECT_EQ(result.status, solver::SolveStatus::Solved);
    EXPECT_TRUE(result.pushOptimal);
    return result.pushes;
}

// Cells are given as column, then row, counted from 1, so the keeper in the second row is at (2,
// 2). The "*" at (3, 3) has to appear twice: as the second ball and, with the "." at (5, 2), as
// one of the two holes.
TEST(PuzzleOf, TakesWallsHolesBallsAndKeeperCellForCell) {
    const Board board = BoardFromRows({"######", "#@$ .#", "# *  #", "######"});
    const solver::Puzzle puzzle = solver::PuzzleOf(board);
    EXPECT_EQ(puzzle.width, 6);
    EXPECT_EQ(puzzle.height, 4);
    EXPECT_EQ(puzzle.keeper, solver::CellAt(2, 2));
    EXPECT_EQ(puzzle.balls, (std::vector<int>{solver::CellAt(3, 2), solver::CellAt(3, 3)}));
    EXPECT_EQ(puzzle.HoleCount(), 2);
    EXPECT_TRUE(puzzle.hole[static_cast<std::size_t>(solver::CellAt(5, 2))]);
    EXPECT_FALSE(puzzle.floor[static_cast<std::size_t>(solver::CellAt(1, 2))]);
    EXPECT_TRUE(puzzle.floor[static_cast<std::size_t>(solver::CellAt(2, 2))]);  // under the keeper
    EXPECT_TRUE(puzzle.floor[static_cast<std::size_t>(solver::CellAt(4, 3))]);
}

// The expected cells are compared as a list, so their order counts: column by column, then down
// each column, as in (3, 3), (3, 4), (4, 3), (4, 4) for the square of four. In the frozen pair
// only the ball off its hole is listed. The last case has two balls for one hole and expects no
// mark, even with a ball in a corner.
TEST(DeadBallWatch, FindsDeadCellsAndFrozenBallsOffHoles) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::vector<CellPos> dead;
    } cases[] = {
        {"a ball in a corner", {"######", "#$  .#", "#  @ #", "######"}, {{2, 2}}},
        {"a ball on a hole in a corner is fine", {"#####", "#* @#", "#####"}, {}},
        {"a ball along a wall with a hole on it can still go", {"######", "# $ .#", "#  @ #", "######"}, {}},
        {"a ball along a wall without a hole",
         {"#######", "# $   #", "#  @  #", "#  .  #", "#######"},
         {{3, 2}}},
        {"two balls side by side against a wall",
         {"########", "# $$ ..#", "#  @   #", "#      #", "########"},
         {{3, 2}, {4, 2}}},
        {"a frozen pair, one on its hole",
         {"########", "# *$  .#", "#  @   #", "#      #", "########"},
         {{4, 2}}},
        {"a square of four balls",
         {"########", "#      #", "# $$ @ #", "# $$ ..#", "#    ..#", "########"},
         {{3, 3}, {3, 4}, {4, 3}, {4, 4}}},
        {"open play", {"########", "#      #", "# $ $@ #", "#  ..  #", "########"}, {}},
        {"a ball the keeper can never get behind again", {"########", "#  .@$ #", "########"}, {{6, 2}}},
        {"a spare ball may rest anywhere", {"######", "#$  .#", "#  $@#", "######"}, {}},
    };
    // One watch serves boards of different shapes in turn, so anything it kept from an earlier
    // board must not colour the next answer.
    DeadBallWatch watch;
    for (const auto& c : cases) {
        EXPECT_EQ(watch.DeadBalls(BoardFromRows(c.rows)), c.dead) << c.what;
    }
}

// Every position along every stored solution of the shipped levels must be free of warnings: a mark on
// a ball that still reaches its hole would tell the player a lie.
TEST(DeadBallWatch, NoWarningAlongTheShippedSolutions) {
    const std::filesystem::path root(BALLPUSH_SOURCE_DIR);
    int checkedLines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "data" / "Levels")) {
        if (entry.path().extension() != ".slc") {
            continue;
        }
        // The solutions are found by the level file's stem. A file that doesn't open yields no
        // lines, and its set then adds nothing to checkedLines.
        std::ifstream solutions(root / "tools" / "levels" / "solutions" /
                                (entry.path().stem().string() + ".txt"));
        std::string line;
        DeadBallWatch watch;
        while (std::getline(solutions, line)) {
            // "<level> <LURD>", or "<level> <pushes> <proven|best> <LURD>": the line is the last word.
            std::istringstream words(line);
            int level = 0;
            std::string word;
            std::string lurd;
            // A line that doesn't begin with a number, such as a blank one, is passed over.
            if (!(words >> level)) {
                continue;
            }
            // Each word replaces the one before, so both "7 rrD" and "7 1 proven rrD" leave "rrD".
            while (words >> word) {
                lurd = word;
            }
            Board board;
            levels::LevelSet set;
            std::int32_t count = 0;
            levels::LoadLevel(entry.path().string(), level, true, {board, set, count});
            const std::string where = entry.path().stem().string() + " level " + std::to_string(level);
            for (std::size_t k = 0; k < lurd.size(); ++k) {
                const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(lurd[k])));
                // The place of the letter in "lurd" is added to 37, giving l 37, u 38, r 39 and d
                // 40. The order of that string must therefore follow the values of Direction.
                const auto direction = static_cast<kernel::Direction>(37 + std::string("lurd").find(letter));
                ASSERT_TRUE(Move(board, direction)) << where << " move " << k;
                // Capitals mark pushes. A plain step moves no ball and keeps the keeper within the
                // same connected area, so only pushes call for a new check.
                if (std::isupper(static_cast<unsigned char>(lurd[k]))) {
                    ASSERT_TRUE(watch.DeadBalls(board).empty()) << where << " after move " << k;
                }
            }
            ++checkedLines;
        }
    }
    // Without this, a wrong folder or empty solution files would let the test pass with nothing
    // checked.
    EXPECT_GT(checkedLines, 0);
}

// Plays the hinted push and solves again. In the first position the ball is two cells left of the
// hole: two pushes before, and one must remain after. A push that merely keeps the level solvable
// would not pass.
TEST(FindHint, TheFirstPushLowersTheFewestPushesByOne) {
    const std::vector<std::vector<std::string>> positions{
        {"########", "#      #", "# @$ . #", "#      #", "########"},
        {"#######", "#  .  #", "# $$  #", "#@ .  #", "#######"},
        {"########", "#.  #  #", "# $ $ .#", "# @  # #", "########"},
    };
    for (const auto& rows : positions) {
        Board board = BoardFromRows(rows);
        const int before = FewestPushes(board);
        const Hint hint = FindHint(board, 10.0, nullptr);
        ASSERT_EQ(hint.status, HintStatus::Push) << rows[2];
        EXPECT_EQ(hint.pushesLeft, before);
        // The hint names only a ball and a direction. The route turns it into single steps: the
        // keeper's walk to the far side of the ball, then the push onto the neighbouring cell.
        const auto route =
            core::FindPushRoute(board, hint.ball, kernel::Neighbour(hint.ball, hint.direction));
        ASSERT_TRUE(route) << rows[2];
        for (kernel::Direction d : *route) {
            ASSERT_TRUE(Move(board, d));
        }
        // With one push left the hint must finish the level, so the board itself is asked instead
        // of the solver.
        if (before == 1) {
            EXPECT_TRUE(core::IsSolved(board));
        } else {
            EXPECT_EQ(FewestPushes(board), before - 1) << rows[2];
        }
    }
}

TEST(FindHint, UnsolvableAndCancelled) {
    // Both balls can reach a hole alone, but the keeper can never get behind the lower one.
    const Board stuck = BoardFromRows({"#######", "#.   .#", "#  $  #", "###$###", "# @   #", "#######"});
    EXPECT_EQ(FindHint(stuck, 10.0, nullptr).status, HintStatus::Unsolvable);

    // The flag is set before the search begins, on a board that gives a push in the test above.
    // The result must be NotFound with cancelled set, not Unsolvable, since a stopped search has
    // proved nothing.
    const std::atomic<bool> cancel{true};
    const Hint cancelled =
        FindHint(BoardFromRows({"########", "#      #", "# @$ . #", "#      #", "########"}), 10.0, &cancel);
    EXPECT_EQ(cancelled.status, HintStatus::NotFound);
    EXPECT_TRUE(cancelled.cancelled);
}

}  // namespace
}  // namespace bp::assist
