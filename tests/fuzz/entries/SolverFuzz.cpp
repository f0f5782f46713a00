// A position from bytes, solved under a small budget, and the answer checked against the rules it claims.
//
// Byte layout (missing bytes read as 0):
//   0, 1   width and height in cells (above 40 the solver must refuse the board)
//   2, 3   the keeper's cell number, little-endian and signed (-1 and numbers off the board included)
//   4      flags: 1 look for the fewest moves too, 2 list the balls backwards, 4 list the first ball twice,
//          8 a floor cell just right of the board, 16 a hole entry of 2
//   5...   the cells, row by row from the top left, one byte each; the low three bits say what is there:
//          0 wall, 4 a hole, 5 a ball, 6 a ball on a hole, anything else floor. Cells past the end are wall.
#include "fuzz/entries/SolverFuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "solver/Deadlocks.h"
#include "solver/Matching.h"
#include "solver/PushGraph.h"
#include "solver/PushRules.h"
#include "solver/Solver.h"

namespace bp::fuzz {

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: broken invariant: %s\n", what);
        std::abort();
    }
}

std::uint8_t At(std::span<const std::uint8_t> data, std::size_t i) {
    return i < data.size() ? data[i] : 0;
}

solver::Puzzle PuzzleOf(std::span<const std::uint8_t> data) {
    using solver::CellAt;
    solver::Puzzle puzzle;
    puzzle.width = At(data, 0);
    puzzle.height = At(data, 1);
    puzzle.keeper = static_cast<std::int16_t>(At(data, 2) | (At(data, 3) << 8));
    const std::uint8_t flags = At(data, 4);
    std::size_t next = 5;
    for (int y = 1; y <= std::min(puzzle.height, solver::kMaxBoardSide); ++y) {
        for (int x = 1; x <= std::min(puzzle.width, solver::kMaxBoardSide); ++x) {
            const auto cell = static_cast<std::size_t>(CellAt(x, y));
            const int code = At(data, next++) & 7;
            puzzle.floor[cell] = code != 0 ? 1 : 0;
            puzzle.hole[cell] = code == 4 || code == 6 ? 1 : 0;
            if (code == 5 || code == 6) {
                puzzle.balls.push_back(CellAt(x, y));
            }
        }
    }
    if ((flags & 2) != 0) {
        std::reverse(puzzle.balls.begin(), puzzle.balls.end());
    }
    if ((flags & 4) != 0 && !puzzle.balls.empty()) {
        puzzle.balls.push_back(puzzle.balls.front());
    }
    if ((flags & 8) != 0 && puzzle.width < solver::kMaxBoardSide + 1 && puzzle.height >= 1) {
        puzzle.floor[static_cast<std::size_t>(CellAt(puzzle.width + 1, 1))] = 1;
    }
    if ((flags & 16) != 0) {
        puzzle.hole[static_cast<std::size_t>(CellAt(1, 1))] = 2;
    }
    return puzzle;
}

}  // namespace

void SolvePuzzleBytes(std::span<const std::uint8_t> data) {
    const solver::Puzzle puzzle = PuzzleOf(data);
    solver::SolverLimits limits;
    limits.seconds = 0.05;
    limits.maxStates = 20'000;
    limits.fewestMoves = (At(data, 4) & 1) != 0;
    const solver::SolveResult result = solver::Solve(puzzle, limits);
    if (result.status == solver::SolveStatus::BadInput) {
        Require(!result.reason.empty() && !result.found && result.statesSeen == 0, "a refusal says why");
        return;
    }
    Require(result.found == (result.status == solver::SolveStatus::Solved), "found means solved");
    if (!result.found) {
        Require(!result.reason.empty(), "no line comes with a reason");
        return;
    }
    const solver::ReplayResult replay = solver::ReplayLurd(puzzle, result.lurd);
    Require(replay.legal && replay.solved, "the line plays by the rules and solves the position");
    Require(replay.pushes == result.pushes && replay.moves == result.moves,
            "the line has the counts claimed");
    if (!result.pushOptimal || puzzle.IsSolved(puzzle.balls)) {
        return;
    }
    // A proven count of pushes can be no lower than the bound, and no ball of a solvable start is dead.
    const solver::PushGraph graph(puzzle);
    solver::MatchingBound bound(graph);
    Require(
        bound.Of(puzzle.balls.data(), static_cast<int>(puzzle.balls.size()), puzzle.keeper) <= result.pushes,
        "the bound never exceeds the fewest pushes");
    if (static_cast<int>(puzzle.balls.size()) == puzzle.HoleCount()) {
        Require(solver::DeadBalls(graph, puzzle.balls, puzzle.keeper).empty(),
                "no ball of a solvable start is dead");
    }
}

}  // namespace bp::fuzz
