// The keeper's walk around a lone ball, from one depth-first numbering of the floor: a ball on a cell
// cuts the floor apart where the cell is a cut point, and the numbering tells which part a cell is in.
#include "solver/LoneBallReach.h"

#include <algorithm>

namespace bp::solver {

LoneBallReach::LoneBallReach(const std::vector<std::array<int, 4>>& stepTo, const std::array<int, 4>& offsets,
                             const std::vector<int>& floorCells)
    : stepTo_(stepTo),
      offsets_(offsets),
      piece_(stepTo.size(), -1),
      order_(stepTo.size(), -1),
      last_(stepTo.size(), -1),
      low_(stepTo.size(), -1),
      children_(stepTo.size(), {-1, -1, -1, -1}),
      sidePart_(stepTo.size(), {kRest, kRest, kRest, kRest}) {
    Number(floorCells);
    const auto size = static_cast<int>(stepTo_.size());
    for (int ball : floorCells) {
        for (int d = 0; d < 4; ++d) {
            const int side = ball - offsets_[static_cast<std::size_t>(d)];
            if (side >= 0 && side < size &&
                piece_[static_cast<std::size_t>(side)] == piece_[static_cast<std::size_t>(ball)]) {
                sidePart_[static_cast<std::size_t>(ball)][static_cast<std::size_t>(d)] =
                    static_cast<std::uint8_t>(PartWithout(side, ball));
            }
        }
    }
}

namespace {

bool TwoWay(const std::vector<std::array<int, 4>>& stepTo, const std::array<int, 4>& offsets, int cell,
            int d) {
    const int next = stepTo[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
    if (next < 0) {
        return false;
    }
    const auto back = std::find(offsets.begin(), offsets.end(), -offsets[static_cast<std::size_t>(d)]);
    return back != offsets.end() &&
           stepTo[static_cast<std::size_t>(next)][static_cast<std::size_t>(back - offsets.begin())] == cell;
}

}  // namespace

void LoneBallReach::Number(const std::vector<int>& floorCells) {
    struct Frame {
        int cell;
        int parent;
        int next;  // the direction to look at next
    };
    std::vector<Frame> stack;
    int counter = 0;
    int pieces = 0;
    for (int root : floorCells) {
        if (order_[static_cast<std::size_t>(root)] >= 0) {
            continue;
        }
        const int piece = pieces++;
        pieceLeaves_.push_back(0);
        order_[static_cast<std::size_t>(root)] = low_[static_cast<std::size_t>(root)] = counter++;
        piece_[static_cast<std::size_t>(root)] = piece;
        stack.push_back({root, -1, 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            const auto at = static_cast<std::size_t>(top.cell);
            if (top.next < 4) {
                const int d = top.next++;
                const int next = stepTo_[at][static_cast<std::size_t>(d)];
                if (next < 0) {
                    continue;
                }
                if (!TwoWay(stepTo_, offsets_, top.cell, d)) {
                    pieceLeaves_.back() = 1;
                    continue;
                }
                const auto to = static_cast<std::size_t>(next);
                if (order_[to] < 0) {
                    order_[to] = low_[to] = counter++;
                    piece_[to] = piece;
                    *std::find(children_[at].begin(), children_[at].end(), -1) = next;
                    stack.push_back({next, top.cell, 0});
                } else if (next != top.parent) {
                    low_[at] = std::min(low_[at], order_[to]);
                }
                continue;
            }
            last_[at] = counter - 1;
            const int parent = top.parent;
            stack.pop_back();
            if (parent >= 0) {
                low_[static_cast<std::size_t>(parent)] =
                    std::min(low_[static_cast<std::size_t>(parent)], low_[at]);
            }
        }
    }
}

// A cell below the ball in the tree is cut off with its subtree when that subtree reaches no higher
// than the ball; every other cell stays with the rest of the piece.
int LoneBallReach::PartWithout(int cell, int ball) const {
    const int mine = order_[static_cast<std::size_t>(cell)];
    const auto b = static_cast<std::size_t>(ball);
    if (mine <= order_[b] || mine > last_[b]) {
        return kRest;
    }
    for (int k = 0; k < 4 && children_[b][static_cast<std::size_t>(k)] >= 0; ++k) {
        const auto child = static_cast<std::size_t>(children_[b][static_cast<std::size_t>(k)]);
        if (mine >= order_[child] && mine <= last_[child]) {
            return low_[child] >= order_[b] ? k : kRest;
        }
    }
    return kRest;
}

unsigned LoneBallReach::Sides(int ball, int keeper) const {
    const auto size = static_cast<int>(stepTo_.size());
    if (keeper < 0 || keeper >= size || ball < 0 || ball >= size || keeper == ball) {
        return 0;
    }
    const int piece = piece_[static_cast<std::size_t>(keeper)];
    if (piece < 0) {
        return 0;
    }
    if (pieceLeaves_[static_cast<std::size_t>(piece)]) {
        return SidesByFlood(ball, keeper);
    }
    // A ball in another piece cuts nothing off in the keeper's.
    const bool cuts = piece_[static_cast<std::size_t>(ball)] == piece;
    const int part = cuts ? PartWithout(keeper, ball) : kRest;
    unsigned sides = 0;
    for (int d = 0; d < 4; ++d) {
        const int side = ball - offsets_[static_cast<std::size_t>(d)];
        if (side >= 0 && side < size && piece_[static_cast<std::size_t>(side)] == piece &&
            (!cuts || sidePart_[static_cast<std::size_t>(ball)][static_cast<std::size_t>(d)] == part)) {
            sides |= 1u << d;
        }
    }
    return sides;
}

// A keeper that can step out of its piece for good (off the last row) is rare: it stands there only
// at the start or after pushing a ball along that row. It gets a plain flood.
unsigned LoneBallReach::SidesByFlood(int ball, int keeper) const {
    std::vector<std::uint8_t> seen(stepTo_.size(), 0);
    std::vector<int> queue{keeper};
    seen[static_cast<std::size_t>(keeper)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int next : stepTo_[static_cast<std::size_t>(queue[head])]) {
            if (next >= 0 && next != ball && !seen[static_cast<std::size_t>(next)]) {
                seen[static_cast<std::size_t>(next)] = 1;
                queue.push_back(next);
            }
        }
    }
    unsigned sides = 0;
    for (int d = 0; d < 4; ++d) {
        const int side = ball - offsets_[static_cast<std::size_t>(d)];
        if (side >= 0 && side < static_cast<int>(seen.size()) && seen[static_cast<std::size_t>(side)]) {
            sides |= 1u << d;
        }
    }
    return sides;
}

}  // namespace bp::solver
