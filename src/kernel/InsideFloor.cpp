// The inside-floor rule, in two passes over the level's rectangle.
#include "kernel/InsideFloor.h"

#include <algorithm>
#include <array>

namespace bp::kernel {

void MarkInsideFloor(Board& board) {
    const std::int32_t w = board.width;
    const std::int32_t h = board.height;
    // For each row and column of the rectangle, the first and last cell that holds anything. A cell is
    // inside when something lies before and after it both ways; marking it changes none of these ends.
    std::array<std::int32_t, kGridSize + 1> rowFirst{}, rowLast{}, colFirst{}, colLast{};
    rowFirst.fill(kGridSize + 1);
    colFirst.fill(kGridSize + 1);
    for (std::int32_t x = 1; x <= w; ++x) {
        for (std::int32_t y = 1; y <= h; ++y) {
            if (board.Code({x, y}) == CellCode::Outside) {
                continue;
            }
            const auto xi = static_cast<std::size_t>(x);
            const auto yi = static_cast<std::size_t>(y);
            rowFirst[yi] = std::min(rowFirst[yi], x);
            rowLast[yi] = std::max(rowLast[yi], x);
            colFirst[xi] = std::min(colFirst[xi], y);
            colLast[xi] = std::max(colLast[xi], y);
        }
    }
    for (std::int32_t x = 1; x <= w; ++x) {
        for (std::int32_t y = 1; y <= h; ++y) {
            const auto xi = static_cast<std::size_t>(x);
            const auto yi = static_cast<std::size_t>(y);
            if (board.Code({x, y}) == CellCode::Outside && rowFirst[yi] < x && rowLast[yi] > x &&
                colFirst[xi] < y && colLast[xi] > y) {
                board.SetCode({x, y}, CellCode::EmptyFloor);
            }
        }
    }
}

}  // namespace bp::kernel
