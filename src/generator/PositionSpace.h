// Push positions of one level as the quality measures walk them: the pushes on offer from a position
// (the keeper walks first, then pushes one ball one cell), the position a push leads to, and a key that
// names a position by its balls and the keeper's area.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/Deadlocks.h"
#include "solver/KeeperArea.h"
#include "solver/PushGraph.h"

namespace bp::generator {

using namespace bp::solver;

struct Position {
    std::vector<int> balls;  // sorted cells
    int keeper = -1;
};

struct OfferedPush {
    int ball;       // the ball's cell before the push
    int direction;  // index into the kernel's directions
    int to;         // the ball's cell after it
};

class PositionSpace {
  public:
    explicit PositionSpace(const PushGraph& graph);

    const PushGraph& graph() const { return graph_; }

    // The pushes the keeper can make from where it stands, walking around the balls first. Pushes onto
    // a cell from which no hole can be reached are left out when `skipDead` is set.
    const std::vector<OfferedPush>& Offered(const Position& position, bool skipDead);
    // The position after the push: the ball moved on, the keeper on the ball's old cell.
    static Position Apply(const Position& position, const OfferedPush& push);
    // Sorted ball cells, then the keeper's area (the smallest cell it can walk to).
    std::vector<std::uint16_t> Key(const Position& position);
    // The same key of the position a push leads to, found from the area the last Offered() walked; only
    // valid for a push that call offered.
    std::vector<std::uint16_t> KeyAfterPush(const Position& after, const OfferedPush& push);
    bool Solved(const Position& position) const {
        return graph_.puzzle().IsSolved(position.balls, holeCount_);
    }
    // Whether the push froze the ball it moved, off a hole or with a neighbour off one.
    bool Freezes(const Position& after, int movedBall);

  private:
    void LoadBalls(const Position& position);
    static std::vector<std::uint16_t> KeyOf(const Position& position, int area);

    const PushGraph& graph_;
    int holeCount_;  // counted once: Solved() is asked of every position walked
    std::vector<std::uint32_t> ball_;
    std::vector<std::uint32_t> mark_;
    std::vector<int> queue_;
    std::uint32_t ballStamp_ = 0;
    std::uint32_t markStamp_ = 0;
    std::vector<OfferedPush> offered_;
    KeeperArea area_;
    FreezeCheck freeze_;
};

}  // namespace bp::generator
