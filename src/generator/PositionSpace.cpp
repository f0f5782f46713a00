// Pushes on offer and the positions they lead to.
#include "generator/PositionSpace.h"

#include <algorithm>

#include "solver/Deadlocks.h"

namespace bp::generator {

// Lists the pushes open to the keeper in a position, builds the position after a push, and makes
// keys under which positions that differ only in where the keeper stands within one area compare
// equal. The methods share the ball and area buffers, so one object cannot serve two threads at
// once. KeyAfterPush draws on the area Offered walked, so it belongs to pushes of the position
// offered last.
PositionSpace::PositionSpace(const PushGraph& graph)
    : graph_(graph),
      holeCount_(graph.puzzle().HoleCount()),
      ball_(kCellCount, 0),
      mark_(kCellCount, 0),
      area_(graph),
      freeze_(graph) {}

void PositionSpace::LoadBalls(const Position& position) {
    // Raising the stamp makes all older ball marks stale at once, so the board need not be cleared
    // for each position.
    ++ballStamp_;
    for (int cell : position.balls) {
        ball_[static_cast<std::size_t>(cell)] = ballStamp_;
    }
}

const std::vector<OfferedPush>& PositionSpace::Offered(const Position& position, bool skipDead) {
    offered_.clear();
    LoadBalls(position);
    area_.Walk(position.keeper, ball_, ballStamp_);
    const auto isBall = [&](int cell) { return ball_[static_cast<std::size_t>(cell)] == ballStamp_; };
    for (int from : position.balls) {
        for (int d = 0; d < 4; ++d) {
            // The keeper must reach the cell behind the ball. Checking that a step from there
            // leads back to the ball rules out cells that are neighbours by number only.
            const int stand = from - Offset(kDirections[static_cast<std::size_t>(d)]);
            if (stand < 0 || !area_.Contains(stand) || graph_.StepTo(stand, d) != from ||
                !graph_.PushAllowed(stand, d)) {
                continue;
            }
            const int to = graph_.StepTo(from, d);
            if (to < 0 || isBall(to) || (skipDead && graph_.IsDead(to))) {
                continue;
            }
            offered_.push_back({from, d, to});
        }
    }
    // The list is a shared buffer that the next call overwrites, so copy it before offering
    // another position.
    return offered_;
}

Position PositionSpace::Apply(const Position& position, const OfferedPush& push) {
    Position next = position;
    std::replace(next.balls.begin(), next.balls.end(), push.ball, push.to);
    // Sorting gives the same set of balls the same key, whichever ball was pushed where.
    std::sort(next.balls.begin(), next.balls.end());
    next.keeper = push.ball;
    return next;
}

std::vector<std::uint16_t> PositionSpace::Key(const Position& position) {
    LoadBalls(position);
    // Floods afresh from the keeper, so it needs no earlier Offered call.
    return KeyOf(position,
                 FloodKeeper(graph_, position.keeper, ball_, ballStamp_, mark_, ++markStamp_, queue_));
}

std::vector<std::uint16_t> PositionSpace::KeyAfterPush(const Position& after, const OfferedPush& push) {
    LoadBalls(after);
    return KeyOf(after, area_.SmallestAfter(push.to, push.ball, push.ball, ball_, ballStamp_));
}

std::vector<std::uint16_t> PositionSpace::KeyOf(const Position& position, int area) {
    std::vector<std::uint16_t> key;
    key.reserve(position.balls.size() + 1);
    for (int cell : position.balls) {
        key.push_back(static_cast<std::uint16_t>(cell));
    }
    key.push_back(static_cast<std::uint16_t>(area));
    return key;
}

bool PositionSpace::Freezes(const Position& after, int movedBall) {
    LoadBalls(after);
    return freeze_.FrozenOffHole(
        [&](int cell) { return ball_[static_cast<std::size_t>(cell)] == ballStamp_; }, movedBall);
}

}  // namespace bp::generator
