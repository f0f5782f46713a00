// Designs one level: tries rooms and hole layouts from a fixed seed, searches
// each backwards for the start that should interest a player most, and proves
// the best with the forward solver before accepting it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "generator/HoleLayouts.h"
#include "generator/LevelQuality.h"
#include "generator/LineTrim.h"
#include "generator/RoomBuilder.h"
#include "levels/LevelReader.h"

namespace bp::generator {

struct LevelRecipe {
    RoomShape shape;
    int balls = 1;
    std::optional<HoleLayout> layout;  // how the holes are placed; drawn at random when not given
    bool holesInCorridors = false;     // holes may stand in straight stretches of corridor
    int minPushes = 1;                 // anything easier is too dull to ship
    double maxDeadShare = 0.35;        // floor no ball can use, at most
    // The cut to the line may leave up to this much dead floor (or the uncut room's share, when more).
    double trimDeadShare = kTrimDeadShare;
    double minRatio = 1.0;  // fewest pushes over the matching bound, wanted at least
    // Below this ratio a level is dull: the set maker designs it again from
    // fresh seeds a few times and keeps the first that is not.
    double dullRatio = 0.0;
    int rooms = 10;                 // rooms searched; the best start among them is kept
    std::size_t startsPerRoom = 4;  // starts of each room proven and measured, best first
    // Starts are held to the quality gates and the first that passes is kept (the best proven one when
    // none does). Lessons are not: they only teach the moves.
    bool applyGates = true;
    // A set needs half its levels within its medians of dead floor and forgiveness. A passing start
    // that misses them is held back while up to this many more starts are proven (0: the first passing
    // start is kept).
    int medianTries = 0;
    // The held-back test asks for all four set medians, hidden traps per ball and floor used as well.
    bool everyMedian = false;
    // Wall pieces standing free where no ball of the proven line comes are turned into floor, when the
    // solver proves the room without them needs as many pushes.
    bool clearStrayPillars = false;
    std::size_t searchPositions = 1'000'000;  // budget of each backward search
    // Positions kept per number of pulls (0: all). A player waiting for many balls gets a narrowed search
    // that reaches deep starts quickly; the shipped sets keep the full one.
    std::size_t perDepth = 0;
    // Starts at least this many times the matching bound deep are ranked first in each room (0: by
    // interest alone). Halls where few starts meet the depth gate keep those few.
    double deepFirst = 0;
    // The forward solver looks for the fewest moves with a bound on positions,
    // not on the clock, so a busy machine gives the same sets; the time bound
    // only guards against a hang.
    std::size_t solverStates = 3'000'000;
    double solverSeconds = 120.0;
    // Set from another thread, the design gives up with nothing (a player who stopped waiting); so it
    // does once the deadline, when there is one, has passed.
    const std::atomic<bool>* cancel = nullptr;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Budgets of the measures behind the gates (a player waiting gets lighter ones).
    QualityLimits gateLimits{};
};

inline bool Cancelled(const LevelRecipe& recipe) {
    return (recipe.cancel != nullptr && recipe.cancel->load()) ||
           (recipe.deadline && std::chrono::steady_clock::now() >= *recipe.deadline);
}

struct DesignedLevel {
    levels::LevelRows level;
    std::string solution;  // LURD: the fewest pushes, then the fewest moves when proven
    int pushes = 0;
    int moves = 0;
    int balls = 0;
    bool movesProven = false;  // the walks are the shortest any line with these pushes has
    int lowerBound = 0;
    int ballChanges = 0;
    int reruns = 0;
    double deadShare = 0;
    double score = 0;  // how hard it should be for a person; the set is sorted by it
};

std::optional<DesignedLevel> DesignLevel(const LevelRecipe& recipe, std::uint64_t seed);

}  // namespace bp::generator
