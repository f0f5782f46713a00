// The checks a pasted or opened level passes before it is played or kept: one keeper, inside its walls in
// a closed room, no ball or hole outside the walls, and as many holes as balls.
//
// Outside is what a flood from beyond the level's rectangle reaches without crossing a wall: balls,
// holes, the keeper and blank cells do not stop it, since a ball in a gap can be pushed out of the way.
// The kernel's inside-floor rule only decides which blank cells are drawn as floor; it marks as floor
// some outside cells that a bend in the walls shelters (see the tests), so it cannot tell a level
// that is open from one that is closed.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/Board.h"
#include "levels/TextLevelError.h"

namespace bp::levels {

struct LevelFinding {
    TextLevelReason reason = TextLevelReason::NoKeeper;
    kernel::CellPos cell{};  // the cell the finding is about; {0, 0} for the level as a whole
    std::int64_t count = 0;
    std::int64_t limit = 0;
};

// The first thing wrong with a level the kernel placed, in this order: no keeper, a second keeper (the
// second in reading order), a keeper outside the walls (a straight run from it leaves the rectangle
// without meeting a wall), a room open to the edge (the keeper can walk to a cell on the rectangle's
// border; the nearest such cell is named), a ball and then a hole outside (the first in reading
// order), fewer holes than balls, more holes than balls. Nothing when the level is fine.
std::optional<LevelFinding> CheckPlacedLevel(const kernel::Board& board);

}  // namespace bp::levels
