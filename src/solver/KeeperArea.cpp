// The keeper's area, walked once per position and updated per move.
#include "solver/KeeperArea.h"

#include <algorithm>

namespace bp::solver {

KeeperArea::KeeperArea(const PushGraph& graph)
    : graph_(graph),
      mark_(kCellCount, 0),
      cut_(kCellCount, 0),
      visit_(kCellCount, 0),
      discovered_(kCellCount, 0),
      low_(kCellCount, 0),
      parent_(kCellCount, -1),
      extra_(kCellCount, 0),
      oneWay_(kCellCount, 0) {
    for (const int cell : graph.FloorCells()) {
        for (std::size_t d = 0; d < 4; ++d) {
            const int next = graph.StepTo(cell, static_cast<int>(d));
            const auto back = static_cast<int>(kernel::IndexOf(kernel::Opposite(kDirections[d])));
            if (next >= 0 && graph.StepTo(next, back) != cell) {
                oneWay_[static_cast<std::size_t>(cell)] = 1;  // left towards `next`, never entered from it
            }
        }
    }
}

int KeeperArea::Walk(int keeper, const std::vector<std::uint32_t>& ball, std::uint32_t ballStamp) {
    start_ = keeper;
    smallest_ = FloodKeeper(graph_, keeper, ball, ballStamp, mark_, ++markStamp_, cells_);
    cutsFound_ = false;
    oneWayInside_ = std::any_of(cells_.begin(), cells_.end(),
                                [&](int cell) { return oneWay_[static_cast<std::size_t>(cell)] != 0; });
    return smallest_;
}

int KeeperArea::SmallestAfter(int blocked, int freed, int keeper, const std::vector<std::uint32_t>& ball,
                              std::uint32_t ballStamp) {
    const auto walkAgain = [&] {
        return FloodKeeper(graph_, keeper, ball, ballStamp, extra_, ++extraStamp_, queue_);
    };
    // The shortcut holds where every step inside the area can be walked both ways and the keeper stays in
    // it or on the freed cell. Otherwise, or when the ball cuts the area in two, the area is walked again.
    const bool onFreed = keeper == freed;
    if (oneWayInside_ || (!onFreed && !Contains(keeper))) {
        return walkAgain();
    }
    if (Contains(blocked)) {
        if (!cutsFound_) {
            FindCutCells();  // once per walked area, and only when a move needs them
        }
        if (IsCut(blocked)) {
            return walkAgain();
        }
    }
    int least = smallest_;
    if (blocked == smallest_) {
        least = kCellCount;
        for (const int cell : cells_) {
            least = cell == blocked ? least : std::min(least, cell);
        }
    }
    // The freed cell and the area left join when a step links them: from the freed cell when the keeper
    // stands on it, into it otherwise. Then whatever lies beyond the freed cell, outside the old area, joins
    // as well.
    bool joins = false;
    for (std::size_t d = 0; d < 4 && !joins; ++d) {
        const int beside = graph_.StepTo(freed, static_cast<int>(d));
        const auto back = static_cast<int>(kernel::IndexOf(kernel::Opposite(kDirections[d])));
        joins = beside >= 0 && beside != blocked && Contains(beside) &&
                (onFreed || graph_.StepTo(beside, back) == freed);
    }
    if (!joins) {
        return onFreed ? walkAgain() : least;
    }
    const std::uint32_t seen = ++extraStamp_;
    queue_.clear();
    queue_.push_back(freed);
    extra_[static_cast<std::size_t>(freed)] = seen;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int cell = queue_[head];
        least = std::min(least, cell);
        for (int d = 0; d < 4; ++d) {
            const int step = graph_.StepTo(cell, d);
            if (step < 0) {
                continue;
            }
            const auto at = static_cast<std::size_t>(step);
            if (extra_[at] == seen || Contains(step) || ball[at] == ballStamp) {
                continue;
            }
            extra_[at] = seen;
            queue_.push_back(step);
        }
    }
    return least;
}

// An iterative depth-first walk that keeps each cell's lowest reachable discovery time: a cell whose
// loss would split the area in two is one below which some part of the walk cannot climb back.
void KeeperArea::FindCutCells() {
    cutsFound_ = true;
    ++cutStamp_;
    const std::uint32_t visited = cutStamp_;
    int time = 0;
    int rootChildren = 0;
    walk_.clear();
    const auto enter = [&](int cell, int parent) {
        const auto at = static_cast<std::size_t>(cell);
        visit_[at] = visited;
        discovered_[at] = low_[at] = ++time;
        parent_[at] = parent;
        walk_.push_back({cell, 0});
    };
    enter(start_, -1);
    while (!walk_.empty()) {
        const int cell = walk_.back().cell;
        const auto at = static_cast<std::size_t>(cell);
        if (walk_.back().direction < 4) {
            const int step = graph_.StepTo(cell, walk_.back().direction++);
            if (step < 0 || !Contains(step)) {
                continue;
            }
            const auto stepAt = static_cast<std::size_t>(step);
            if (visit_[stepAt] != visited) {
                rootChildren += cell == start_ ? 1 : 0;
                enter(step, cell);
            } else if (step != parent_[at]) {
                low_[at] = std::min(low_[at], discovered_[stepAt]);
            }
            continue;
        }
        walk_.pop_back();
        const int parent = parent_[at];
        if (parent < 0) {
            continue;
        }
        const auto parentAt = static_cast<std::size_t>(parent);
        low_[parentAt] = std::min(low_[parentAt], low_[at]);
        if (parent != start_ && low_[at] >= discovered_[parentAt]) {
            cut_[parentAt] = cutStamp_;
        }
    }
    if (rootChildren >= 2) {
        cut_[static_cast<std::size_t>(start_)] = cutStamp_;
    }
}

}  // namespace bp::solver
