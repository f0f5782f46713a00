// The solver's view of one position: which cells can hold the keeper or a ball,
// where the holes are, and where the balls and the keeper stand.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/CellIndex.h"

namespace bp::solver {

// The largest board the game can hold, in columns and rows, and the kernel's cell numbering, which
// every table of the solver is indexed by.
inline constexpr int kMaxBoardSide = kernel::kGridSize;
using kernel::CellAt;
using kernel::CellX;
using kernel::CellY;
using kernel::kCellCount;
using kernel::kStride;

struct Puzzle {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> floor = std::vector<std::uint8_t>(kCellCount, 0);  // enterable when empty
    std::vector<std::uint8_t> hole = std::vector<std::uint8_t>(kCellCount, 0);
    std::vector<int> balls;  // sorted cell numbers
    int keeper = -1;

    int HoleCount() const;
    bool IsSolved(const std::vector<int>& ballCells) const;
    // The same, for a caller that asks at every move and has counted the holes once.
    bool IsSolved(const std::vector<int>& ballCells, int holeCount) const;
};

}  // namespace bp::solver
