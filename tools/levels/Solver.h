// Forward solver for one level: searches push positions and returns a LURD line
// (lower case a step, upper case a push) that the game accepts move by move.
#pragma once

#include <cstddef>
#include <string>

#include "tools/levels/Puzzle.h"

namespace bp::leveltools {

struct SolverLimits {
    double seconds = 10.0;
    std::size_t maxStates = 8'000'000;
};

struct SolveResult {
    bool found = false;
    std::string lurd;
    int moves = 0;
    int pushes = 0;
    bool pushOptimal = false;  // the first, unweighted pass found it
    std::size_t statesSeen = 0;
    std::string reason;  // why nothing was found
};

SolveResult Solve(const Puzzle& puzzle, const SolverLimits& limits);

}  // namespace bp::leveltools
