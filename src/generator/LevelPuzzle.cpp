// Turning level rows into the tools' puzzle model and back, through the game's reader and the kernel's
// text grid.
#include "generator/LevelPuzzle.h"

#include <algorithm>

#include "kernel/TextGrid.h"
#include "solver/BoardPuzzle.h"

namespace bp::generator {

Puzzle PuzzleFromLevel(const levels::LevelRows& level) {
    return PuzzleOf(levels::PlaceLevelRows(level, "(level)", 1));
}

// The puzzle's balls must be in ascending order, because each cell is looked up among them by
// binary search. A cell that is neither wall, keeper, ball nor floor stays Outside.
levels::LevelRows LevelFromPuzzle(const Puzzle& puzzle, const std::vector<std::uint8_t>& wall) {
    kernel::Board board;
    board.width = puzzle.width;
    board.height = puzzle.height;
    for (int y = 1; y <= puzzle.height; ++y) {
        for (int x = 1; x <= puzzle.width; ++x) {
            const int cell = CellAt(x, y);
            const auto at = static_cast<std::size_t>(cell);
            const std::uint8_t hole = puzzle.hole[at];
            kernel::CellCode code = kernel::CellCode::Outside;
            // The order decides: the keeper and the balls stand on floor, so testing floor first
            // would write their cells as empty.
            if (wall[at]) {
                code = kernel::CellCode::Wall;
            } else if (cell == puzzle.keeper) {
                code = kernel::CellCode::Keeper;
            } else if (std::binary_search(puzzle.balls.begin(), puzzle.balls.end(), cell)) {
                code = kernel::CellCode::Ball;
            } else if (puzzle.floor[at]) {
                code = hole ? kernel::CellCode::EmptyHole : kernel::CellCode::EmptyFloor;
            }
            // The hole is stored beside the code, so a ball or keeper standing on a hole does not
            // erase it.
            board.At({x, y}) = {hole, code};
        }
    }
    return {puzzle.width, puzzle.height, kernel::RowsOf(board)};
}

}  // namespace bp::generator
