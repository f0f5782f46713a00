// A depth-first search over orders of whole ball runs, each run the fewest pushes for that ball alone
// with the others standing still, cut wherever the pushes made plus the matching bound of the rest pass
// the level's fewest pushes.
#include "generator/SerialCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "solver/Matching.h"

namespace bp::generator {
namespace {

struct RunEnd {
    int hole;
    int keeper;  // where the keeper stands after the last push
    int pushes;
};

class SerialSearch {
  public:
    SerialSearch(const PushGraph& graph, int fewestPushes, std::size_t maxNodes)
        : graph_(graph),
          bound_(graph),
          fewest_(fewestPushes),
          maxNodes_(maxNodes),
          ball_(kCellCount, 0),
          mark_(kCellCount, 0) {}

    SerialAnswer Run(const Position& start) {
        const bool found = Search(start.balls, std::vector<bool>(start.balls.size(), false), start.keeper, 0);
        if (found) {
            return SerialAnswer::Serial;
        }
        return nodes_ > maxNodes_ ? SerialAnswer::Unknown : SerialAnswer::NotSerial;
    }

  private:
    bool Search(const std::vector<int>& balls, const std::vector<bool>& done, int keeper, int pushes) {
        if (++nodes_ > maxNodes_) {
            return false;
        }
        if (std::all_of(done.begin(), done.end(), [](bool d) { return d; })) {
            return pushes <= fewest_;
        }
        if (pushes + bound_.Of(balls.data(), static_cast<int>(balls.size())) > fewest_) {
            return false;
        }
        // The same balls done with the keeper in the same place and no fewer pushes lead nowhere new.
        std::vector<int> key = balls;
        key.push_back(keeper);
        for (bool d : done) {
            key.push_back(d ? 1 : 0);
        }
        const auto known = seen_.find(key);
        if (known != seen_.end() && known->second <= pushes) {
            return false;
        }
        seen_[key] = pushes;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            if (done[i]) {
                continue;
            }
            for (const RunEnd& end : Runs(balls, i, keeper)) {
                std::vector<int> next = balls;
                next[i] = end.hole;
                std::vector<bool> nextDone = done;
                nextDone[i] = true;
                if (Search(next, nextDone, end.keeper, pushes + end.pushes)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Every hole the ball can be pushed into alone, with the fewest pushes for each keeper side it ends on.
    std::vector<RunEnd> Runs(const std::vector<int>& balls, std::size_t moved, int keeper) {
        ++stamp_;
        for (std::size_t j = 0; j < balls.size(); ++j) {
            if (j != moved) {
                ball_[static_cast<std::size_t>(balls[j])] = stamp_;
            }
        }
        std::vector<RunEnd> ends;
        const int from = balls[moved];
        if (graph_.IsHole(from)) {
            ends.push_back({from, keeper, 0});
        }
        // Breadth first over (ball cell, keeper cell beside it); the start is the keeper where it stands.
        struct State {
            int ball;
            int keeper;
            int pushes;
        };
        std::vector<State> queue{{from, keeper, 0}};
        std::set<std::pair<int, int>> seen{{from, keeper}};
        std::set<std::pair<int, int>> ended;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const State state = queue[head];
            ball_[static_cast<std::size_t>(state.ball)] = stamp_;
            FloodKeeper(graph_, state.keeper, ball_, stamp_, mark_, ++markStamp_, flood_);
            ball_[static_cast<std::size_t>(state.ball)] = 0;
            for (int d = 0; d < 4; ++d) {
                const int stand = state.ball - Offset(kDirections[static_cast<std::size_t>(d)]);
                if (stand < 0 || mark_[static_cast<std::size_t>(stand)] != markStamp_ ||
                    graph_.StepTo(stand, d) != state.ball || !graph_.PushAllowed(stand, d)) {
                    continue;
                }
                const int to = graph_.StepTo(state.ball, d);
                if (to < 0 || ball_[static_cast<std::size_t>(to)] == stamp_ || graph_.IsDead(to) ||
                    !seen.insert({to, state.ball}).second) {
                    continue;
                }
                queue.push_back({to, state.ball, state.pushes + 1});
                if (graph_.IsHole(to) && ended.insert({to, state.ball}).second) {
                    ends.push_back({to, state.ball, state.pushes + 1});
                }
            }
        }
        for (std::size_t j = 0; j < balls.size(); ++j) {
            ball_[static_cast<std::size_t>(balls[j])] = 0;
        }
        return ends;
    }

    const PushGraph& graph_;
    MatchingBound bound_;
    int fewest_;
    std::size_t maxNodes_;
    std::size_t nodes_ = 0;
    std::map<std::vector<int>, int> seen_;
    std::vector<std::uint32_t> ball_;
    std::vector<std::uint32_t> mark_;
    std::vector<int> flood_;
    std::uint32_t stamp_ = 0;
    std::uint32_t markStamp_ = 0;
};

}  // namespace

SerialAnswer CheckSerial(const PushGraph& graph, const Position& start, int fewestPushes,
                         std::size_t maxNodes) {
    SerialSearch search(graph, fewestPushes, maxNodes);
    return search.Run(start);
}

}  // namespace bp::generator
