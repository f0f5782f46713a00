// Move tables, keeper-aware push distances and the keeper flood shared by the
// solver and the generator.
#include "solver/PushGraph.h"

#include <algorithm>

namespace bp::solver {

namespace {

// Turns one puzzle into lookup tables and, from them, the pushes a lone ball needs to reach a
// hole. The tables build on each other, floor to steps to keeper reach to push distances, so they
// must be filled in that order. FloodKeeper stands apart: it reads only the step table and works
// on buffers that its caller owns and stamps.
std::vector<int> FloorOf(const Puzzle& puzzle) {
    std::vector<int> floor;
    for (int y = 1; y <= puzzle.height; ++y) {
        for (int x = 1; x <= puzzle.width; ++x) {
            if (puzzle.floor[static_cast<std::size_t>(CellAt(x, y))] != 0) {
                floor.push_back(CellAt(x, y));
            }
        }
    }
    return floor;
}

// Cells that are not floor keep -1 in all four directions. The bounds are tested first, so `next`
// serves as an index only for a step that stays on the board.
std::vector<std::array<int, 4>> StepTable(const Puzzle& puzzle, const std::vector<int>& floor) {
    std::vector<std::array<int, 4>> stepTo(kCellCount, {-1, -1, -1, -1});
    for (int cell : floor) {
        for (int d = 0; d < 4; ++d) {
            const int next = cell + Offset(kDirections[d]);
            if (StepWithinBounds(cell, kDirections[d], puzzle.width, puzzle.height) &&
                puzzle.floor[static_cast<std::size_t>(next)] != 0) {
                stepTo[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)] = next;
            }
        }
    }
    return stepTo;
}

// Rows are indexed by the keeper's cell, not the ball's, and hold the edge rule alone; walls are
// left to StepTo.
std::vector<std::array<std::uint8_t, 4>> PushTable(const Puzzle& puzzle, const std::vector<int>& floor) {
    std::vector<std::array<std::uint8_t, 4>> allowed(kCellCount, {0, 0, 0, 0});
    for (int cell : floor) {
        for (int d = 0; d < 4; ++d) {
            allowed[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)] =
                PushWithinBounds(cell, kDirections[d], puzzle.width, puzzle.height) ? 1 : 0;
        }
    }
    return allowed;
}

std::array<int, 4> DirectionOffsets() {
    return {Offset(kDirections[0]), Offset(kDirections[1]), Offset(kDirections[2]), Offset(kDirections[3])};
}

}  // namespace

// Members are initialised in declaration order, so floorCells_ must stay declared before the two
// tables and stepTo_ before reach_.
PushGraph::PushGraph(const Puzzle& puzzle)
    : puzzle_(puzzle),
      floorCells_(FloorOf(puzzle)),
      stepTo_(StepTable(puzzle, floorCells_)),
      pushAllowed_(PushTable(puzzle, floorCells_)),
      reach_(stepTo_, DirectionOffsets(), floorCells_),
      sidesFrom_(kCellCount, {0, 0, 0, 0}) {
    for (int cell : floorCells_) {
        if (IsHole(cell)) {
            holes_.push_back(cell);
        }
        for (int d = 0; d < 4; ++d) {
            const int side = cell - Offset(kDirections[d]);
            sidesFrom_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)] =
                static_cast<std::uint8_t>(reach_.Sides(cell, side));
        }
    }
    // sidesFrom_ has to be complete by now, because PushDistancesTo reads it through
    // SidesAfterPush. Seeding all holes at once gives the distance to the nearest one.
    pushesToHole_ = PushDistancesTo(holes_);
    pushesToEachHole_.reserve(holes_.size());
    for (int hole : holes_) {
        pushesToEachHole_.push_back(PushDistancesTo({hole}));
    }
}

// Backwards from the targets over (ball cell, keeper side) pairs. The pair
// (to, d) is where a push in direction d leaves things: the ball on `to`, the
// keeper on the cell it came from. That push was made from the ball on
// from = to - d with the keeper on from - d, and the keeper could have stood on
// any side of `from` it can walk from to from - d.
PushGraph::SideTable PushGraph::PushDistancesTo(const std::vector<int>& targets) const {
    SideTable distance(static_cast<std::size_t>(kCellCount) * 4, kNoRoute);
    std::vector<int> queue;
    for (int cell : targets) {
        for (int d = 0; d < 4; ++d) {
            distance[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(d)] = 0;
            queue.push_back(cell * 4 + d);
        }
    }
    // Each push costs one and the queue is first in, first out, so the first count written to a
    // pair is its smallest. For a hole h and a push to the right (d = 2), entry h * 4 + 2 gives
    // `from` one cell left of h, `stand` two cells left, and a count of 1.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int to = queue[head] / 4;
        const int d = queue[head] % 4;
        const int from = to - Offset(kDirections[d]);
        const int stand = from - Offset(kDirections[d]);
        // The sign tests come first because IsFloor uses the cell as an index.
        if (from < 0 || stand < 0 || !IsFloor(from) || !IsFloor(stand) || StepTo(stand, d) != from ||
            StepTo(from, d) != to || !PushAllowed(stand, d)) {
            continue;
        }
        const auto pushes = static_cast<std::uint16_t>(distance[static_cast<std::size_t>(queue[head])] + 1);
        for (int side = 0; side < 4; ++side) {
            if (((SidesAfterPush(from, side) >> d) & 1u) == 0) {
                continue;
            }
            std::uint16_t& known =
                distance[static_cast<std::size_t>(from) * 4 + static_cast<std::size_t>(side)];
            if (known == kNoRoute) {
                known = pushes;
                queue.push_back(from * 4 + side);
            }
        }
    }
    return distance;
}

// A mark counts only when it equals markStamp, so each flood needs a stamp not yet present in
// `mark`, and nothing has to be cleared. On return `queue` holds the reached cells, `start`
// included.
int FloodKeeper(const PushGraph& graph, int start, const std::vector<std::uint32_t>& ball,
                std::uint32_t ballStamp, std::vector<std::uint32_t>& mark, std::uint32_t markStamp,
                std::vector<int>& queue) {
    queue.clear();
    queue.push_back(start);
    mark[static_cast<std::size_t>(start)] = markStamp;
    int smallest = start;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        for (int d = 0; d < 4; ++d) {
            const int next = graph.StepTo(cell, d);
            if (next < 0) {
                continue;
            }
            const auto at = static_cast<std::size_t>(next);
            if (mark[at] == markStamp || ball[at] == ballStamp) {
                continue;
            }
            mark[at] = markStamp;
            smallest = std::min(smallest, next);
            queue.push_back(next);
        }
    }
    return smallest;
}

}  // namespace bp::solver
