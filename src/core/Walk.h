// Click-to-walk: a breadth-first flood from the keeper in waves, a walk back from the target that picks
// one of the shortest routes (right, left, up, down first), and the paced walk along it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Game.h"
#include "core/KernelNames.h"
#include "core/Placement.h"

namespace bp::core {

inline constexpr std::int32_t kDistanceBlocked = -5;
inline constexpr std::int32_t kDistanceUnreached = -1;
inline constexpr std::int32_t kWalkStepPause = 50;  // milliseconds between two steps of a walk

using DistanceGrid = std::array<std::array<std::int32_t, kGridSize>, kGridSize>;

struct RouteSearch {
    enum class Result { Found, Unreachable, Stopped };
    Result result = Result::Unreachable;
    std::vector<CellPos> route;  // route[k - 1] is the cell reached after k steps; the last is the target
    DistanceGrid distance{};
};

// Floods the free cells from start in waves and, when target is reached, walks back to pick the route.
// afterWave runs after every wave (the walk lets events run there); when it gives false the search stops.
// The route grows as long as it needs to be.
RouteSearch FindRoute(const Board& board, CellPos start, CellPos target,
                      const std::function<bool()>& afterWave);

// The walk to the cell under a pixel: a press outside the level or on a cell that is not free does
// nothing; an unreachable target sounds "Blond" whatever the effects switch says. Every step is
// journaled but not counted as a move. The walk stops as soon as a command replaces the board.
void WalkTo(Game& game, PixelPos pixel);

// The board picture's mouse press: walks when play is open and no move is running, holding
// moveInProgress for the walk.
void BoardPress(Game& game, PixelPos pixel);

}  // namespace bp::core
