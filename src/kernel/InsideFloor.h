// Which empty cells of a level are its floor. A level's text leaves floor and the space outside its walls
// alike blank; a blank cell is floor when something lies somewhere in each of the four straight runs from
// it (left, up, right and down, within the level's rectangle). The rest stays outside.
#pragma once

#include "kernel/Board.h"

namespace bp::kernel {

// Marks every Outside cell of the W x H rectangle that the rule finds inside as EmptyFloor.
void MarkInsideFloor(Board& board);

}  // namespace bp::kernel
