// The hint's solver call and the reading of the first push from its line.
#include "assist/Hint.h"

#include <cctype>

#include "assist/BoardPuzzle.h"
#include "solver/Solver.h"

namespace bp::assist {

namespace {

core::Direction DirectionOfLetter(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'l':
            return core::Direction::Left;
        case 'u':
            return core::Direction::Up;
        case 'r':
            return core::Direction::Right;
        default:
            return core::Direction::Down;
    }
}

}  // namespace

Hint FindHint(const core::Board& board, double seconds, const std::atomic<bool>* cancel) {
    Hint hint;
    solver::SolverLimits limits;
    limits.seconds = seconds;
    limits.fewestMoves = false;  // the fewest pushes decide the hint, and the keeper's walk is ours to pick
    limits.cancel = cancel;
    const solver::SolveResult result = solver::Solve(PuzzleOf(board), limits);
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
    core::CellPos keeper = board.keeper;
    for (char letter : result.lurd) {
        const core::Direction direction = DirectionOfLetter(letter);
        const core::CellPos next = core::Neighbour(keeper, direction);
        if (std::isupper(static_cast<unsigned char>(letter))) {
            hint.status = HintStatus::Push;
            hint.ball = next;
            hint.direction = direction;
            hint.pushesLeft = result.pushes;
            return hint;
        }
        keeper = next;
    }
    return hint;  // a line without a push: the level was solved already
}

}  // namespace bp::assist
