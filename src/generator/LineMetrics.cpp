// Measuring solution lines and rooms for the generator and its report.
#include "generator/LineMetrics.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace bp::generator {
namespace {

// Follows which ball is which while pushes move them.
class BallTracker {
  public:
    // A ball's index in the starting list is its identity for the whole line, and -1 marks one not
    // pushed yet.
    explicit BallTracker(const std::vector<int>& balls) : cells_(balls), lastPushed_(balls.size(), -1) {}

    void Pushed(int from, int to, LineMetrics& metrics) {
        // Balls are found by their current cell, so pushes must arrive in playing order. A push
        // from a cell without a ball is not counted.
        const auto found = std::find(cells_.begin(), cells_.end(), from);
        if (found == cells_.end()) {
            return;
        }
        const auto ball = static_cast<int>(found - cells_.begin());
        *found = to;
        // The first push has no predecessor and is no change. For pushes of balls A, A, B, A there
        // are two changes, and only the return to A is a rerun, since B had not been pushed
        // before.
        if (metrics.pushes > 0 && ball != previous_) {
            ++metrics.ballChanges;
            if (lastPushed_[static_cast<std::size_t>(ball)] >= 0) {
                ++metrics.reruns;
            }
        }
        // Stored after the checks above, which need the state from before this push.
        lastPushed_[static_cast<std::size_t>(ball)] = metrics.pushes;
        previous_ = ball;
        ++metrics.pushes;
    }

  private:
    std::vector<int> cells_;
    std::vector<int> lastPushed_;
    int previous_ = -1;
};

}  // namespace

LineMetrics MeasurePushLine(const std::vector<int>& balls, const std::vector<Push>& line) {
    LineMetrics metrics;
    BallTracker tracker(balls);
    for (const Push& push : line) {
        tracker.Pushed(push.from, push.to, metrics);
    }
    return metrics;
}

LineMetrics MeasureLurd(const Puzzle& puzzle, const std::string& lurd) {
    LineMetrics metrics;
    BallTracker tracker(puzzle.balls);
    metrics.touched.assign(kCellCount, 0);
    for (int cell : puzzle.balls) {
        metrics.touched[static_cast<std::size_t>(cell)] = 1;
    }
    metrics.touched[static_cast<std::size_t>(puzzle.keeper)] = 1;
    std::set<int> visited{puzzle.keeper};
    // The line is played by the game's rules and measured up to its first illegal move.
    ReplayLurd(puzzle, lurd, [&](int keeper, int ballFrom, int ballTo) {
        // A negative `ballFrom` means a plain step. Only the target needs marking, because the
        // ball's old cell was marked at the start or by an earlier push.
        if (ballFrom >= 0) {
            metrics.touched[static_cast<std::size_t>(ballTo)] = 1;
            tracker.Pushed(ballFrom, ballTo, metrics);
        }
        visited.insert(keeper);
        metrics.touched[static_cast<std::size_t>(keeper)] = 1;
        ++metrics.moves;
    });
    metrics.keeperCells = static_cast<int>(visited.size());
    return metrics;
}

double DeadFloorShare(const PushGraph& graph) {
    const std::vector<int>& floor = graph.FloorCells();
    // Avoids dividing by zero when there is no floor.
    if (floor.empty()) {
        return 0.0;
    }
    const auto dead = std::count_if(floor.begin(), floor.end(), [&](int cell) { return graph.IsDead(cell); });
    return static_cast<double>(dead) / static_cast<double>(floor.size());
}

}  // namespace bp::generator
