// Board to solver position.
#include "assist/BoardPuzzle.h"

#include <algorithm>

namespace bp::assist {

solver::Puzzle PuzzleOf(const core::Board& board) {
    solver::Puzzle puzzle;
    // Keeps the cell numbers computed below within the grid; a size of zero or less skips the
    // loops and leaves no floor.
    puzzle.width = std::clamp(board.width, 0, core::kGridSize);
    puzzle.height = std::clamp(board.height, 0, core::kGridSize);
    for (int x = 1; x <= puzzle.width; ++x) {
        for (int y = 1; y <= puzzle.height; ++y) {
            const core::CellCode code = board.Code({x, y});
            const auto cell = static_cast<std::size_t>(solver::CellAt(x, y));
            // Walls and the empty outside are never entered; everything else is floor.
            puzzle.floor[cell] = code != core::CellCode::Wall && code != core::CellCode::Outside ? 1 : 0;
            puzzle.hole[cell] = board.HasHole({x, y}) ? 1 : 0;
            if (code == core::CellCode::Ball) {
                puzzle.balls.push_back(solver::CellAt(x, y));
            }
        }
    }
    // The loops go column by column but cell numbers run row by row: a ball at (1,2), cell 85, is
    // found before one at (2,1), cell 44.
    std::sort(puzzle.balls.begin(), puzzle.balls.end());
    // A keeper outside the level leaves the puzzle's default keeper in place.
    if (board.InLevel(board.keeper)) {
        puzzle.keeper = SolverCell(board.keeper);
    }
    return puzzle;
}

}  // namespace bp::assist
