// The game's board seen by the solver: the same cells (the solver numbers them y * 42 + x with x and y
// from 1, as the board does), the walls, the holes, the balls and the keeper.
#pragma once

#include <vector>

#include "core/Board.h"
#include "solver/Puzzle.h"

namespace bp::assist {

solver::Puzzle PuzzleOf(const core::Board& board);

inline int SolverCell(core::CellPos cell) {
    return solver::CellAt(cell.x, cell.y);
}
inline core::CellPos BoardCell(int cell) {
    return {solver::CellX(cell), solver::CellY(cell)};
}

}  // namespace bp::assist
