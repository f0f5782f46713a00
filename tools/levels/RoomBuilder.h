// Builds the walls of a new level: a rectangle of floor broken up by random
// wall pieces and corner cut-outs, reduced to one connected area without dead
// ends, then given a wall outline that the game's reader places exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levels/Puzzle.h"
#include "tools/levels/Random.h"

namespace bp::leveltools {

struct RoomShape {
    int width = 0;
    int height = 0;
    int wallPercent = 20;  // share of the inner rectangle covered by wall pieces
    int minFloorCells = 12;
};

struct Room {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> floor = std::vector<std::uint8_t>(kCellCount, 0);
    std::vector<std::uint8_t> wall = std::vector<std::uint8_t>(kCellCount, 0);
    int floorCount = 0;
};

// The tile size in pixels the game draws a level of this size with.
int TileSizeFor(int width, int height);

// Returns nothing when this attempt gives a room too small or too open.
std::optional<Room> BuildRoom(const RoomShape& shape, Random& random);

}  // namespace bp::leveltools
