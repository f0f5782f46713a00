// Board to solver position.
#include "solver/BoardPuzzle.h"

#include <algorithm>

namespace bp::solver {

// Turns a game board into a Puzzle in one pass over its cells, numbered from 1 in both directions.
// Width and height are clamped to 0..kGridSize first, so a negative size yields no cells.
Puzzle PuzzleOf(const kernel::Board& board) {
    Puzzle puzzle;
    puzzle.width = std::clamp(board.width, 0, kernel::kGridSize);
    puzzle.height = std::clamp(board.height, 0, kernel::kGridSize);
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            const kernel::CellCode code = board.Code({x, y});
            const auto cell = static_cast<std::size_t>(CellAt(x, y));
            // Walls and the empty outside are never entered; everything else is floor.
            puzzle.floor[cell] = code != kernel::CellCode::Wall && code != kernel::CellCode::Outside ? 1 : 0;
            puzzle.hole[cell] = board.HasHole({x, y}) ? 1 : 0;
            // The ball's own cell was already marked as floor above.
            if (code == kernel::CellCode::Ball) {
                puzzle.balls.push_back(CellAt(x, y));
            }
        }
    }
    std::sort(puzzle.balls.begin(), puzzle.balls.end());
    // Otherwise the keeper keeps the value Puzzle starts with.
    if (board.InLevel(board.keeper)) {
        puzzle.keeper = kernel::CellIndex(board.keeper);
    }
    return puzzle;
}

}  // namespace bp::solver
