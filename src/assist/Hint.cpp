// The hint's solver call and the reading of the first push from its line.
#include "assist/Hint.h"

#include "solver/BoardPuzzle.h"
#include "solver/Solver.h"

namespace bp::assist {

Hint FindHint(const kernel::Board& board, double seconds, const std::atomic<bool>* cancel) {
    Hint hint;
    solver::SolverLimits limits;
    limits.seconds = seconds;
    limits.fewestMoves = false;  // the fewest pushes decide the hint, and the keeper's walk is ours to pick
    limits.cancel = cancel;
    const solver::SolveResult result = solver::Solve(solver::PuzzleOf(board), limits);
    hint.cancelled = cancel != nullptr && cancel->load();
    if (result.status == solver::SolveStatus::Unsolvable) {
        hint.status = HintStatus::Unsolvable;
        return hint;
    }
    // A line found when the budget ran out before the fewest pushes were proven may start with a push
    // that a better line would not make: no hint rather than a wrong one.
    if (result.status != solver::SolveStatus::Solved || !result.pushOptimal) {
        return hint;
    }
    // Follow the keeper's steps up to the first push.
    kernel::CellPos keeper = board.keeper;
    for (char letter : result.lurd) {
        const auto move = kernel::ParseMoveLetter(letter);
        if (!move) {
            return hint;  // not a line of moves: no hint rather than a guessed one
        }
        const kernel::CellPos next = kernel::Neighbour(keeper, move->direction);
        if (move->push) {
            hint.status = HintStatus::Push;
            hint.ball = next;
            hint.direction = move->direction;
            hint.pushesLeft = result.pushes;
            return hint;
        }
        keeper = next;
    }
    return hint;  // a line without a push: the level was solved already
}

}  // namespace bp::assist
