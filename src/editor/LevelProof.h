// What the editor proves about a drawn level: its counts, then the solver's answer (the fewest pushes
// proven, proven unsolvable, or undecided within the budget), with the quality measures of a proven
// level, and the dead cells (those from which a lone ball reaches no hole) to shade on the board.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "editor/LevelCounts.h"
#include "kernel/Board.h"

namespace bp::editor {

enum class Verdict {
    CountsWrong,  // the counts say what to fix; nothing was searched
    Solvable,     // `pushes` are the fewest that solve it
    Unsolvable,   // every position reachable from the start was tried
    Undecided,    // the budget ran out first
    Cancelled,    // a newer edit asked for a new proof
};

struct ProofLimits {
    double seconds = 0.8;
    std::size_t solverStates = 2'000'000;
    std::size_t trapSolverStates = 20'000;  // budget of each proof that a push is a hidden trap
};

struct LevelProof {
    LevelCounts counts;
    CountsProblem problem = CountsProblem::NoKeeper;
    Verdict verdict = Verdict::CountsWrong;
    int pushes = 0;
    int moves = 0;
    std::string lurd;  // the proven line, fewest pushes then fewest moves for them
    // Measured on a proven level only.
    double depth = 0;      // pushes over the matching bound
    double deadShare = 0;  // share of the floor from which a lone ball reaches no hole
    int hiddenTraps = 0;   // losing pushes along the line that show no dead cell and freeze nothing
    std::vector<kernel::CellPos> deadCells;  // floor cells, when the level has a hole
};

// Looks at the level exactly as it will be saved (`AsSaved`). `cancel` may stop the search.
LevelProof ProveLevel(const kernel::Board& board, const ProofLimits& limits,
                      const std::atomic<bool>* cancel = nullptr);

}  // namespace bp::editor
