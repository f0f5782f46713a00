// Dead-ball listing for the board in play, with the level's push tables kept between pushes.
#include "assist/DeadBalls.h"

#include "solver/BoardPuzzle.h"
#include "solver/Deadlocks.h"

namespace bp::assist {

namespace {

// Walls, floor and holes: what the push tables depend on. Balls and the keeper do not matter.
bool SameLayout(const solver::Puzzle& a, const kernel::Board& board) {
    // Sizes are compared first because the loops below walk both layouts with the board's size
    // alone.
    if (a.width != board.width || a.height != board.height) {
        return false;
    }
    for (int x = 1; x <= board.width; ++x) {
        for (int y = 1; y <= board.height; ++y) {
            const auto cell = static_cast<std::size_t>(solver::CellAt(x, y));
            const kernel::CellCode code = board.Code({x, y});
            const bool floor = code != kernel::CellCode::Wall && code != kernel::CellCode::Outside;
            if ((a.floor[cell] != 0) != floor || (a.hole[cell] != 0) != board.HasHole({x, y})) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

DeadBallWatch::DeadBallWatch() = default;
DeadBallWatch::~DeadBallWatch() = default;

// Builds new tables on the first call or when walls, holes or size differ from the kept ones.
// Replacing them destroys the old graph, so a returned reference must not be kept across calls.
const solver::PushGraph& DeadBallWatch::GraphFor(const kernel::Board& board) {
    if (!graph_ || !SameLayout(graph_->puzzle(), board)) {
        graph_ = std::make_unique<solver::PushGraph>(solver::PuzzleOf(board));
    }
    return *graph_;
}

std::vector<kernel::CellPos> DeadBallWatch::DeadBalls(const kernel::Board& board) {
    std::vector<kernel::CellPos> dead;
    // Checked before any cell is numbered, so neither the loops nor the table building sees a size
    // outside the grid.
    if (board.width < 1 || board.height < 1 || board.width > kernel::kGridSize ||
        board.height > kernel::kGridSize) {
        return dead;
    }
    // A member rather than a local, so its storage is reused from one push to the next.
    balls_.clear();
    int holes = 0;
    for (int x = 1; x <= board.width; ++x) {
        for (int y = 1; y <= board.height; ++y) {
            holes += board.HasHole({x, y}) ? 1 : 0;
            if (board.Code({x, y}) == kernel::CellCode::Ball) {
                balls_.push_back(solver::CellAt(x, y));
            }
        }
    }
    // Three balls on two holes give an empty list, as does a level without balls; the tables are
    // then neither checked nor built.
    if (balls_.empty() || static_cast<int>(balls_.size()) != holes) {
        return dead;
    }
    // -1 stands for a keeper outside the level. Otherwise the index must follow the same numbering
    // as the ball cells, since the solver gets both.
    const int keeper = board.InLevel(board.keeper) ? kernel::CellIndex(board.keeper) : -1;
    for (int cell : solver::DeadBalls(GraphFor(board), balls_, keeper)) {
        dead.push_back(kernel::CellPosOf(cell));
    }
    return dead;
}

}  // namespace bp::assist
