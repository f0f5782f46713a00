// The solver's view of one position: which cells can hold the keeper or a ball,
// where the holes are, and where the balls and the keeper stand.
#pragma once

#include <cstdint>
#include <vector>

namespace bp::solver {

// The largest board the game can hold, in columns and rows.
inline constexpr int kMaxBoardSide = 40;

// Cells are numbered y * kStride + x with x, y counted from 1 like the game;
// the spare border keeps every neighbour index inside the arrays.
inline constexpr int kStride = kMaxBoardSide + 2;
inline constexpr int kCellCount = kStride * kStride;

inline int CellAt(int x, int y) {
    return y * kStride + x;
}
inline int CellX(int cell) {
    return cell % kStride;
}
inline int CellY(int cell) {
    return cell / kStride;
}

struct Puzzle {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> floor = std::vector<std::uint8_t>(kCellCount, 0);  // enterable when empty
    std::vector<std::uint8_t> hole = std::vector<std::uint8_t>(kCellCount, 0);
    std::vector<int> balls;  // sorted cell numbers
    int keeper = -1;

    int HoleCount() const;
    bool IsSolved(const std::vector<int>& ballCells) const;
};

}  // namespace bp::solver
