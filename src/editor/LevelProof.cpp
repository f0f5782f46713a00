// The counts, the solver's proof and the quality measures of one drawn level.
#include "editor/LevelProof.h"

#include <algorithm>

#include "generator/HiddenTraps.h"
#include "generator/LineMetrics.h"
#include "generator/PositionSpace.h"
#include "solver/BoardPuzzle.h"
#include "solver/Matching.h"
#include "solver/PushGraph.h"
#include "solver/Solver.h"

namespace bp::editor {
namespace {

// Proves a drawn level in stages, each needing the one before. ProveLevel reads the board back as
// it will be saved, counts its pieces and builds the push graph, from which the dead cells come
// even when the counts are wrong, so a half-drawn level can be shaded. Only a level with right
// counts reaches the solver, and only a line proven to have the fewest pushes is recorded and
// measured.
std::vector<kernel::CellPos> DeadCells(const kernel::Board& board, const solver::PushGraph& graph) {
    std::vector<kernel::CellPos> dead;
    if (graph.Holes().empty()) {
        return dead;  // with nowhere to go every cell would be dead: nothing worth shading yet
    }
    for (int cell : graph.FloorCells()) {
        const kernel::CellPos pos{solver::CellX(cell), solver::CellY(cell)};
        if (board.Code(pos) != kernel::CellCode::Wall && graph.IsDead(cell)) {
            dead.push_back(pos);
        }
    }
    return dead;
}

// The cancel flag outranks the status: a search that finished just as the flag was set still
// counts as cancelled.
Verdict VerdictOf(solver::SolveStatus status, const std::atomic<bool>* cancel) {
    if (cancel != nullptr && cancel->load()) {
        return Verdict::Cancelled;
    }
    switch (status) {
        case solver::SolveStatus::Solved:
            return Verdict::Solvable;
        case solver::SolveStatus::Unsolvable:
            return Verdict::Unsolvable;
        case solver::SolveStatus::Unknown:
        case solver::SolveStatus::BadInput:
            break;
    }
    return Verdict::Undecided;
}

// Reads proof.pushes and proof.lurd, so both must be filled in before the call.
void Measure(LevelProof& proof, const solver::Puzzle& puzzle, const solver::PushGraph& graph,
             const ProofLimits& limits) {
    solver::MatchingBound bound(graph);
    const int balls = static_cast<int>(puzzle.balls.size());
    // The bound is raised to at least 1 so that a bound of 0 cannot divide by zero. With 24 pushes
    // and a bound of 16 the depth is 1.5.
    proof.depth = static_cast<double>(proof.pushes) / std::max(1, bound.Of(puzzle.balls.data(), balls));
    proof.deadShare = generator::DeadFloorShare(graph);
    generator::PositionSpace space(graph);
    proof.hiddenTraps =
        generator::CountHiddenTraps(space, {puzzle.balls, puzzle.keeper}, proof.lurd, limits.trapSolverStates)
            .traps;
}

}  // namespace

LevelProof ProveLevel(const kernel::Board& drawn, const ProofLimits& limits,
                      const std::atomic<bool>* cancel) {
    const kernel::Board board = AsSaved(drawn);
    LevelProof proof;
    proof.counts = CountLevel(board);
    proof.problem = ProblemOf(proof.counts);
    const solver::Puzzle puzzle = solver::PuzzleOf(board);
    const solver::PushGraph graph(puzzle);
    proof.deadCells = DeadCells(board, graph);
    // The verdict is still its default, CountsWrong, when this returns.
    if (proof.problem != CountsProblem::None) {
        return proof;
    }
    solver::SolverLimits solverLimits;
    solverLimits.seconds = limits.seconds;
    solverLimits.maxStates = limits.solverStates;
    solverLimits.cancel = cancel;
    const solver::SolveResult result = solver::Solve(puzzle, solverLimits);
    proof.verdict = VerdictOf(result.status, cancel);
    // On this way out pushes, moves and the line keep their defaults, even when the solver found
    // some solution.
    if (proof.verdict != Verdict::Solvable || !result.pushOptimal) {
        if (proof.verdict == Verdict::Solvable) {
            proof.verdict = Verdict::Undecided;  // a line without its proof says nothing of the fewest
        }
        return proof;
    }
    proof.pushes = result.pushes;
    proof.moves = result.moves;
    proof.lurd = result.lurd;
    Measure(proof, puzzle, graph, limits);
    return proof;
}

}  // namespace bp::editor
