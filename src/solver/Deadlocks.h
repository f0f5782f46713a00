// Positions that can never be solved, recognised without search: a ball on a
// cell from which no hole can be reached, and balls frozen against walls and
// each other with one of them off a hole. Only sound when every ball must end
// in a hole (as many balls as holes).
#pragma once

#include <cstdint>
#include <vector>

#include "solver/PushGraph.h"

namespace bp::solver {

class FreezeCheck {
  public:
    explicit FreezeCheck(const PushGraph& graph) : graph_(graph), onPath_(kCellCount, 0) {}

    // `isBall` is indexed by cell. True when the ball on `cell` can never be
    // moved again and it, or a ball frozen with it, stands off a hole.
    template <class IsBall>
    bool FrozenOffHole(const IsBall& isBall, int cell) {
        frozen_.clear();
        if (!Frozen(isBall, cell)) {
            return false;
        }
        for (int ball : frozen_) {
            if (!graph_.IsHole(ball)) {
                return true;
            }
        }
        return false;
    }

  private:
    static constexpr int kAxisOffsets[2] = {1, kStride};

    bool IsWall(int cell) const { return !graph_.IsFloor(cell) || onPath_[static_cast<std::size_t>(cell)]; }

    // A ball is frozen when neither axis lets it move. Balls on the current
    // path count as walls: each holds the other in place.
    template <class IsBall>
    bool Frozen(const IsBall& isBall, int cell) {
        onPath_[static_cast<std::size_t>(cell)] = 1;
        const bool frozen = Blocked(isBall, cell, kAxisOffsets[0]) && Blocked(isBall, cell, kAxisOffsets[1]);
        onPath_[static_cast<std::size_t>(cell)] = 0;
        if (frozen) {
            frozen_.push_back(cell);
        }
        return frozen;
    }

    template <class IsBall>
    bool Blocked(const IsBall& isBall, int cell, int offset) {
        const int before = cell - offset;
        const int after = cell + offset;
        if (IsWall(before) || IsWall(after)) {
            return true;
        }
        if (graph_.IsDead(before) && graph_.IsDead(after)) {
            return true;
        }
        return (isBall(before) && Frozen(isBall, before)) || (isBall(after) && Frozen(isBall, after));
    }

    const PushGraph& graph_;
    std::vector<std::uint8_t> onPath_;
    std::vector<int> frozen_;
};

// Cells of balls off the holes that can never reach a hole any more: on a
// dead cell, on a cell from which a hole is reached only from sides the keeper
// on `keeper` can never walk to (even with every other ball out of the way),
// or frozen with a ball off a hole (a keeper of -1: on whichever side suits).
// Empty when the position may still be solvable as far as these checks can tell.
std::vector<int> DeadBalls(const PushGraph& graph, const std::vector<int>& balls, int keeper);

}  // namespace bp::solver
