// The par search's solver call.
#include "assist/ParSearch.h"

#include "solver/BoardPuzzle.h"
#include "solver/Solver.h"

namespace bp::assist {

std::optional<FoundPar> FindPar(const kernel::Board& board, double seconds, const std::atomic<bool>* cancel) {
    solver::SolverLimits limits;
    limits.seconds = seconds;
    limits.maxStates = kParStateBudget;
    limits.fewestMoves = false;  // par counts pushes only
    limits.cancel = cancel;
    const solver::SolveResult result = solver::Solve(solver::PuzzleOf(board), limits);
    // Tests for a line rather than for a solved status, so one found before the budget ran out
    // still counts, with proven false. FindHint is stricter and drops such a line.
    if (!result.found) {
        return std::nullopt;
    }
    return FoundPar{result.pushes, result.pushOptimal};
}

}  // namespace bp::assist
