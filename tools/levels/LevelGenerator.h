// Designs one level: tries several rooms and hole layouts from a fixed seed,
// keeps the hardest start the backward search finds, and proves it with the
// forward solver before accepting it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/levels/LevelSetFile.h"
#include "tools/levels/RoomBuilder.h"

namespace bp::leveltools {

struct LevelRecipe {
    RoomShape shape;
    int balls = 1;
    int minPushes = 1;                      // anything easier is too dull to ship
    int candidates = 8;                     // rooms tried; the hardest one is kept
    std::size_t searchPositions = 400'000;  // budget of the backward search
    // The forward proof is bounded by positions, not by the clock, so a busy
    // machine gives the same sets; the time bound only guards against a hang.
    std::size_t solverStates = 1'500'000;
    double solverSeconds = 120.0;
};

struct DesignedLevel {
    LevelText level;
    std::string solution;  // LURD, as found by the forward solver
    int pushes = 0;        // fewest pushes from the backward search, else the solver's
    int moves = 0;         // moves of the stored solution
    int balls = 0;
};

std::optional<DesignedLevel> DesignLevel(const LevelRecipe& recipe, std::uint64_t seed);

// Ordering key of a set: more pushes, longer walks and more balls rank later.
int DifficultyOf(const DesignedLevel& level);

}  // namespace bp::leveltools
