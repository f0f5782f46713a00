// Designing a fresh puzzle against the clock.
#include "editor/FreshPuzzle.h"

#include <algorithm>
#include <chrono>

#include "generator/ReverseSearch.h"

namespace bp::editor {

// Turns the player's progress, or a ball count chosen in the editor, into a room size, then has
// the generator design a level of that size. The design loop tries seed, seed + 1 and so on, and
// returns the first level the generator delivers, or nothing once the time is up or cancel is set.
FreshPuzzleSize FreshPuzzleSizeFor(std::int32_t levelReached, std::optional<std::int32_t> chosenBalls) {
    FreshPuzzleSize size;
    // Levels 1 to 6 give 2 balls and level 7 gives 3; from level 31 on, 2 + 30 / 6 = 7 is the cap.
    // A chosen count is clamped as well, so 1 becomes 2.
    size.balls = std::clamp(chosenBalls ? *chosenBalls : 2 + (levelReached - 1) / 6, 2, kMostFreshBalls);
    size.width = std::min(12, 7 + size.balls);
    size.height = std::min(12, 6 + (size.balls + 1) / 2);
    return size;
}

std::optional<generator::DesignedLevel> DesignFreshPuzzle(const FreshPuzzleSize& size, std::uint64_t seed,
                                                          double seconds, const std::atomic<bool>* cancel) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
    for (std::uint64_t attempt = 0; !cancelled() && Clock::now() < deadline; ++attempt) {
        generator::LevelRecipe recipe;
        recipe.shape.width = size.width;
        recipe.shape.height = size.height;
        recipe.shape.minFloorCells = size.balls * 5 + 8;
        recipe.balls = size.balls;
        recipe.minPushes = size.balls * 3;
        recipe.maxDeadShare = 0.45;
        // One room at a time keeps each try short, so the clock is looked at often.
        recipe.rooms = 1;
        recipe.startsPerRoom = 2;
        recipe.searchPositions = 60'000;
        recipe.perDepth = size.balls >= 5 ? generator::NarrowedPerDepth(recipe.searchPositions) : 0;
        recipe.solverStates = 400'000;
        // The deadline can pass between the loop's check and this line, so the floor of 0.2 keeps
        // the solver's budget from being zero or negative.
        recipe.solverSeconds = std::max(0.2, std::chrono::duration<double>(deadline - Clock::now()).count());
        recipe.cancel = cancel;
        recipe.deadline = deadline;
        recipe.gateLimits = generator::QuickQualityLimits();
        if (std::optional<generator::DesignedLevel> designed =
                generator::DesignLevel(recipe, seed + attempt)) {
            return designed;
        }
    }
    return std::nullopt;
}

}  // namespace bp::editor
