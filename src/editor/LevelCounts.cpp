// Counting the pieces of a drawn level and checking that its walls close the keeper in.
#include "editor/LevelCounts.h"

#include <vector>

#include "kernel/Direction.h"
#include "kernel/TextGrid.h"

namespace bp::editor {
namespace {

bool OnEdge(const kernel::Board& board, kernel::CellPos cell) {
    return cell.x == 1 || cell.y == 1 || cell.x == board.width || cell.y == board.height;
}

// Walks from the keeper through every cell that is no wall; the room is open when the walk meets an
// outside cell or the rectangle's edge, through which the keeper would leave the level.
bool KeeperClosedIn(const kernel::Board& board) {
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(kernel::kGridSize * kernel::kGridSize), 0);
    const auto index = [](kernel::CellPos c) {
        return static_cast<std::size_t>((c.y - 1) * kernel::kGridSize + c.x - 1);
    };
    std::vector<kernel::CellPos> stack{board.keeper};
    seen[index(board.keeper)] = 1;
    while (!stack.empty()) {
        const kernel::CellPos cell = stack.back();
        stack.pop_back();
        if (OnEdge(board, cell) || board.Code(cell) == kernel::CellCode::Outside) {
            return false;
        }
        for (kernel::Direction d : kernel::kDirections) {
            const kernel::CellPos next = kernel::Neighbour(cell, d);
            if (board.Code(next) != kernel::CellCode::Wall && !seen[index(next)]) {
                seen[index(next)] = 1;
                stack.push_back(next);
            }
        }
    }
    return true;
}

}  // namespace

kernel::Board AsSaved(const kernel::Board& board) {
    kernel::Board saved;
    kernel::PlaceRows(saved, board.width, board.height, kernel::RowsOf(board));
    return saved;
}

LevelCounts CountLevel(const kernel::Board& board) {
    LevelCounts counts;
    for (std::int32_t y = 1; y <= board.height; ++y) {
        for (std::int32_t x = 1; x <= board.width; ++x) {
            const kernel::CellCode code = board.Code({x, y});
            counts.keepers += code == kernel::CellCode::Keeper ? 1 : 0;
            counts.balls += code == kernel::CellCode::Ball ? 1 : 0;
            counts.holes += board.HasHole({x, y}) ? 1 : 0;
        }
    }
    counts.closed = counts.keepers == 1 && board.InLevel(board.keeper) && KeeperClosedIn(board);
    return counts;
}

CountsProblem ProblemOf(const LevelCounts& counts) {
    if (counts.keepers != 1) {
        return CountsProblem::NoKeeper;
    }
    if (counts.balls == 0) {
        return CountsProblem::NoBalls;
    }
    if (counts.balls != counts.holes) {
        return CountsProblem::BallsAndHolesDiffer;
    }
    return counts.closed ? CountsProblem::None : CountsProblem::RoomOpen;
}

}  // namespace bp::editor
