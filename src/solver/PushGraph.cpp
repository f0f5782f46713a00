// Move tables and keeper flood shared by the solver and the generator.
#include "solver/PushGraph.h"

#include <algorithm>
#include <deque>

namespace bp::solver {

PushGraph::PushGraph(const Puzzle& puzzle)
    : puzzle_(puzzle),
      stepTo_(kCellCount, {-1, -1, -1, -1}),
      pushAllowed_(kCellCount, {0, 0, 0, 0}),
      pushesToHole_(kCellCount, kUnreachable) {
    for (int y = 1; y <= puzzle.height; ++y) {
        for (int x = 1; x <= puzzle.width; ++x) {
            const int cell = CellAt(x, y);
            if (!IsFloor(cell)) {
                continue;
            }
            floorCells_.push_back(cell);
            for (int d = 0; d < 4; ++d) {
                const Direction& dir = kDirections[d];
                const int next = cell + Offset(dir);
                const auto at = static_cast<std::size_t>(cell);
                if (StepWithinBounds(cell, dir, puzzle.width, puzzle.height) && IsFloor(next)) {
                    stepTo_[at][static_cast<std::size_t>(d)] = next;
                }
                pushAllowed_[at][static_cast<std::size_t>(d)] =
                    PushWithinBounds(cell, dir, puzzle.width, puzzle.height) ? 1 : 0;
            }
        }
    }
    for (int cell : floorCells_) {
        if (IsHole(cell)) {
            holes_.push_back(cell);
        }
    }
    pushesToHole_ = PushDistancesTo(holes_);
    for (int hole : holes_) {
        pushesToEachHole_.push_back(PushDistancesTo({hole}));
    }
}

// Backwards from the targets: a ball on `from` reaches `to` = from + d in one
// push when the keeper can stand on from - d and the push is within bounds.
std::vector<int> PushGraph::PushDistancesTo(const std::vector<int>& targets) const {
    std::vector<int> distance(kCellCount, kUnreachable);
    std::deque<int> queue;
    for (int cell : targets) {
        distance[static_cast<std::size_t>(cell)] = 0;
        queue.push_back(cell);
    }
    while (!queue.empty()) {
        const int to = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int from = to - Offset(kDirections[d]);
            const int stand = from - Offset(kDirections[d]);
            if (from < 0 || stand < 0 || from >= kCellCount || stand >= kCellCount || !IsFloor(from) ||
                !IsFloor(stand) || StepTo(stand, d) != from || StepTo(from, d) != to ||
                !PushAllowed(stand, d)) {
                continue;
            }
            int& known = distance[static_cast<std::size_t>(from)];
            if (known == kUnreachable) {
                known = distance[static_cast<std::size_t>(to)] + 1;
                queue.push_back(from);
            }
        }
    }
    return distance;
}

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
