// Turning level rows into the solver's position model and back, the way the
// game's reader places them.
#pragma once

#include <cstdint>
#include <vector>

#include "levels/LevelReader.h"
#include "levels/LevelSetError.h"
#include "solver/Puzzle.h"

namespace bp::generator {

// The tools work on the solver's model throughout.
using namespace bp::solver;

// Places a level with the game's reader. Only cells inside the level's width and
// height take part. Throws levels::LevelSetError as the reader does (no keeper, a
// keeper beyond the width, a size beyond 40).
Puzzle PuzzleFromLevel(const levels::LevelRows& level);

// Writes the puzzle back as row texts of exactly `width` characters; `wall`
// marks wall cells (everything neither floor nor wall is written as a space).
levels::LevelRows LevelFromPuzzle(const Puzzle& puzzle, const std::vector<std::uint8_t>& wall);

}  // namespace bp::generator
