// The game's board seen by the solver: the same cells under the kernel's cell numbers, the walls, the
// holes, the balls and the keeper. The level tools place their levels through it too.
#pragma once

#include "kernel/Board.h"
#include "solver/Puzzle.h"

namespace bp::solver {

Puzzle PuzzleOf(const kernel::Board& board);

}  // namespace bp::solver
