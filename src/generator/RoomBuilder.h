// Builds the walls of a new level from small hand-drawn pieces: 3 x 3 patterns
// of wall and floor, turned and mirrored at random, laid side by side on a
// grid. The floor is then reduced to one connected area without dead ends and
// given a clean wall outline that the game's reader places exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "generator/LevelPuzzle.h"
#include "generator/Random.h"

namespace bp::generator {

struct RoomShape {
    int width = 0;  // the level's size, outline included
    int height = 0;
    int openPercent = 30;  // share of the pieces that are plain floor
    int minFloorCells = 12;
    int maxFloorCells = 200;
};

struct Room {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> floor = std::vector<std::uint8_t>(kCellCount, 0);
    std::vector<std::uint8_t> wall = std::vector<std::uint8_t>(kCellCount, 0);
    int floorCount = 0;
};

// Returns nothing when this attempt gives a room too small, too large, too
// open, or with an untidy outline.
std::optional<Room> BuildRoom(const RoomShape& shape, Random& random);

// Turns floor cells no ball can use (`useless`, by cell) into wall where that
// keeps the floor connected, never touching `keepCells`, then outlines and
// crops the room again; `keepCells` are moved along with the crop. Returns how
// many cells were removed.
int TrimFloor(Room& room, const std::vector<std::uint8_t>& useless, std::vector<int>& keepCells);

// Keeps only the floor marked in `keep`: the rest becomes wall or outside,
// dead ends are filled except on `protect`, the largest connected part stays,
// and the walls are drawn round it again.
void KeepFloor(Room& room, const std::vector<std::uint8_t>& keep, const std::vector<std::uint8_t>& protect);

// Drops border rows and columns that hold nothing; returns how far every cell
// moved (a cell number offset).
int CropRoom(Room& room);

// The outline is tidy: no wall cell that touches no floor, no one-cell slit of
// outside between walls.
bool TidyOutline(const Room& room);

}  // namespace bp::generator
