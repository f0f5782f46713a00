// A fresh puzzle on demand: a level designed by the generator, its size and ball count following the
// player's progress through a set or the ball count last chosen in the editor, proven within the time a
// player waits for.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "generator/LevelGenerator.h"

namespace bp::editor {

struct FreshPuzzleSize {
    std::int32_t width = 9;
    std::int32_t height = 8;
    std::int32_t balls = 2;
};

// More balls cannot be placed and proven within the wait: eight balls in a 12 x 10 room left one try in
// four with nothing after the wait and some waits past seven seconds.
inline constexpr std::int32_t kMostFreshBalls = 7;

// Two balls at the start of a set and one more every six levels; a count chosen in the editor wins. Up
// to kMostFreshBalls either way. The room grows with the balls, up to 12 x 10.
FreshPuzzleSize FreshPuzzleSizeFor(std::int32_t levelReached, std::optional<std::int32_t> chosenBalls);

// Small designs from consecutive seeds until one is proven, within `seconds`; nothing when the time ran
// out or `cancel` was set first.
std::optional<generator::DesignedLevel> DesignFreshPuzzle(const FreshPuzzleSize& size, std::uint64_t seed,
                                                          double seconds, const std::atomic<bool>* cancel);

}  // namespace bp::editor
