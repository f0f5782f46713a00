// One number per cell, for the searches that keep tables indexed by cell: y * kStride + x with x and y
// counted from 1 like the board. The spare border row and column keep every neighbour's number inside
// the tables, so a search never needs a bounds test to look one cell further.
#pragma once

#include <cstdint>

#include "kernel/Board.h"
#include "kernel/Direction.h"

namespace bp::kernel {

inline constexpr int kStride = kGridSize + 2;
inline constexpr int kCellCount = kStride * kStride;

constexpr int CellAt(int x, int y) {
    return y * kStride + x;
}
constexpr int CellX(int cell) {
    return cell % kStride;
}
constexpr int CellY(int cell) {
    return cell / kStride;
}
constexpr int CellIndex(CellPos p) {
    return CellAt(p.x, p.y);
}
constexpr CellPos CellPosOf(int cell) {
    return {CellX(cell), CellY(cell)};
}
// How far the number moves with one step in the direction.
constexpr int StepOffset(Direction d) {
    return DeltaY(d) * kStride + DeltaX(d);
}
// Whether a cell number lies on the 40 x 40 board.
constexpr bool OnGrid(int cell) {
    return cell >= 0 && cell < kCellCount && Board::InGrid(CellPosOf(cell));
}

}  // namespace bp::kernel
