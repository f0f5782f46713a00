// Turning level rows into the solver's position model and back, the way the
// game's reader places them.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/Puzzle.h"
#include "tools/levels/LevelSetFile.h"

namespace bp::leveltools {

// The tools work on the solver's model throughout.
using namespace bp::solver;


// Places a level the way the game's reader does (character table, then the
// four-ray rule that turns enclosed empty cells into floor). Only cells inside
// the level's width and height take part. Throws LevelFileError when the level
// has no keeper.
Puzzle PuzzleFromLevel(const LevelText& level);

// Writes the puzzle back as row texts of exactly `width` characters; `wall`
// marks wall cells (everything neither floor nor wall is written as a space).
LevelText LevelFromPuzzle(const Puzzle& puzzle, const std::vector<std::uint8_t>& wall);

}  // namespace bp::leveltools
