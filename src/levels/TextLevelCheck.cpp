// The flood from the edge and the checks on a placed level.
#include "levels/TextLevelCheck.h"

#include <array>
#include <vector>

#include "kernel/CellIndex.h"
#include "kernel/Direction.h"

namespace bp::levels {

namespace {

using kernel::Board;
using kernel::CellCode;
using kernel::CellPos;

bool OnBorder(const Board& board, CellPos p) {
    return p.x == 1 || p.y == 1 || p.x == board.width || p.y == board.height;
}

bool Passable(const Board& board, CellPos p) {
    return board.InLevel(p) && board.Code(p) != CellCode::Wall;
}

using Reached = std::array<bool, kernel::kCellCount>;

// Spreads from the cells already queued through every cell that is not a wall. Returns the first cell on
// the rectangle's border taken from the queue (the nearest one to the start), or {0, 0} when none is met.
CellPos Flood(const Board& board, std::vector<CellPos>& queue, Reached& reached) {
    // Cells count from 1, so {0, 0} can stand for no border cell met.
    CellPos border{};
    // The queue grows while it is walked, so it is indexed and p is a copy: push_back may move the
    // elements. Cells leave in the order they came, nearest first. The caller marks its starting
    // cells in reached, or they would be queued again.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const CellPos p = queue[head];
        if (border == CellPos{} && OnBorder(board, p)) {
            border = p;
        }
        for (const kernel::Direction d : kernel::kDirections) {
            const CellPos next = kernel::Neighbour(p, d);
            const auto index = static_cast<std::size_t>(kernel::CellIndex(next));
            // Passable comes first, so reached is looked up only for a cell inside the level.
            if (Passable(board, next) && !reached[index]) {
                reached[index] = true;
                queue.push_back(next);
            }
        }
    }
    return border;
}

// Whether a wall lies somewhere on each of the four straight runs from the cell.
bool WalledEveryWay(const Board& board, CellPos from) {
    for (const kernel::Direction d : kernel::kDirections) {
        CellPos p = kernel::Neighbour(from, d);
        while (board.InLevel(p) && board.Code(p) != CellCode::Wall) {
            p = kernel::Neighbour(p, d);
        }
        // The run stopped either at a wall or past the rectangle, and one run of the second kind
        // settles the answer.
        if (!board.InLevel(p)) {
            return false;
        }
    }
    return true;
}

// Goes row by row from the top left; the findings that name the first or second cell in reading
// order rely on this.
template <typename Visit>
void ForEachCell(const Board& board, Visit visit) {
    for (std::int32_t y = 1; y <= board.height; ++y) {
        for (std::int32_t x = 1; x <= board.width; ++x) {
            visit(CellPos{x, y});
        }
    }
}

}  // namespace

std::optional<LevelFinding> CheckPlacedLevel(const Board& board) {
    std::vector<CellPos> keepers;
    std::int64_t balls = 0;
    std::int64_t holes = 0;
    ForEachCell(board, [&](CellPos p) {
        if (board.Code(p) == CellCode::Keeper) {
            keepers.push_back(p);
        }
        // Ball and hole are tested apart, so a cell that is both adds one to each count.
        balls += board.Code(p) == CellCode::Ball ? 1 : 0;
        holes += board.HasHole(p) ? 1 : 0;
    });
    if (keepers.empty()) {
        return LevelFinding{TextLevelReason::NoKeeper, {}, 0, 0};
    }
    if (keepers.size() > 1) {
        return LevelFinding{TextLevelReason::SecondKeeper, keepers[1], 0, 0};
    }

    // Every border cell that is not a wall starts the flood, which amounts to coming in from
    // beyond the rectangle. Each is marked as it is queued.
    Reached outside{};
    std::vector<CellPos> queue;
    ForEachCell(board, [&](CellPos p) {
        if (OnBorder(board, p) && Passable(board, p)) {
            outside[static_cast<std::size_t>(kernel::CellIndex(p))] = true;
            queue.push_back(p);
        }
    });
    // Only the marks are wanted here; the border cell returned is of no use, as the flood starts
    // on the border.
    Flood(board, queue, outside);
    const auto isOutside = [&](CellPos p) { return outside[static_cast<std::size_t>(kernel::CellIndex(p))]; };

    const CellPos keeper = keepers.front();
    if (isOutside(keeper)) {
        // The flood reached the keeper, so a way out exists. Walls in all four directions mean a
        // room with a gap; otherwise the keeper stands outside.
        if (!WalledEveryWay(board, keeper)) {
            return LevelFinding{TextLevelReason::KeeperOutside, keeper, 0, 0};
        }
        Reached walked{};
        walked[static_cast<std::size_t>(kernel::CellIndex(keeper))] = true;
        std::vector<CellPos> walk{keeper};
        // The walk starts at the keeper alone, so the cell named is the gap nearest to it. One is
        // always met, because the flood from the border came in by the same cells.
        return LevelFinding{TextLevelReason::OpenToEdge, Flood(board, walk, walked), 0, 0};
    }

    std::optional<LevelFinding> stray;
    ForEachCell(board, [&](CellPos p) {
        if (!stray && isOutside(p) && board.Code(p) == CellCode::Ball) {
            stray = LevelFinding{TextLevelReason::BallOutside, p, 0, 0};
        }
    });
    // A pass of its own after the balls, so that a ball outside is named even when a hole outside
    // comes earlier in reading order.
    ForEachCell(board, [&](CellPos p) {
        if (!stray && isOutside(p) && board.HasHole(p)) {
            stray = LevelFinding{TextLevelReason::HoleOutside, p, 0, 0};
        }
    });
    if (stray) {
        return stray;
    }
    // By now no ball or hole is outside, so both counts are of the closed part alone. Equal counts
    // pass, zero of each included.
    if (holes < balls) {
        return LevelFinding{TextLevelReason::FewerHolesThanBalls, {}, balls, holes};
    }
    if (holes > balls) {
        return LevelFinding{TextLevelReason::MoreHolesThanBalls, {}, balls, holes};
    }
    return std::nullopt;
}

}  // namespace bp::levels
