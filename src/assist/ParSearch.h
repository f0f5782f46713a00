// The par of a level brought in from outside: the solver asked for the fewest pushes within a small
// budget. Works on its own copy of the board, so it may run on a worker thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>

#include "kernel/Board.h"

namespace bp::assist {

struct FoundPar {
    int pushes = 0;
    bool proven = false;  // no line solves the level with fewer pushes
};

// Positions the search may keep at most: a bound on the memory one level may take.
inline constexpr std::size_t kParStateBudget = 2'000'000;

// The pushes of the best line found within the seconds given, proven or not; nothing when no line was
// found (the budget ran out, the level cannot be solved, or `cancel`, which may be null, was set).
std::optional<FoundPar> FindPar(const kernel::Board& board, double seconds, const std::atomic<bool>* cancel);

}  // namespace bp::assist
