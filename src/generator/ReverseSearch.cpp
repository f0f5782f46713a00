// Breadth-first pulling from the solved position, for the level generator.
#include "generator/ReverseSearch.h"

#include <algorithm>

#include "solver/KeeperArea.h"
#include "solver/Matching.h"
#include "solver/StateTable.h"

namespace bp::generator {
namespace {

class PullSearch {
  public:
    PullSearch(const PushGraph& graph, std::size_t ballCount, std::size_t perDepth)
        : graph_(graph),
          ballCount_(ballCount),
          perDepth_(perDepth),
          table_(ballCount + 1),
          ball_(kCellCount, 0),
          area_(kCellCount, 0),
          keeperArea_(graph) {}

    // Every keeper area of the solved position is a possible end of play.
    void AddSolvedPositions(const std::vector<int>& holes) {
        std::vector<std::uint16_t> state(ballCount_ + 1);
        for (std::size_t i = 0; i < ballCount_; ++i) {
            state[i + 1] = static_cast<std::uint16_t>(holes[i]);
        }
        LoadBalls(state.data());
        const std::uint32_t seen = ++areaStamp_;
        for (int cell : graph_.FloorCells()) {
            if (IsBall(cell) || area_[static_cast<std::size_t>(cell)] == seen) {
                continue;
            }
            state[0] =
                static_cast<std::uint16_t>(FloodKeeper(graph_, cell, ball_, ballStamp_, area_, seen, queue_));
            Keep(state.data(), static_cast<std::uint32_t>(parent_.size()), 0);
        }
    }

    // Returns whether every position was reached.
    bool Run(std::size_t maxPositions) {
        std::uint32_t id = 0;
        for (; id < table_.size() && table_.size() < maxPositions; ++id) {
            Expand(id);
        }
        return id == table_.size();
    }

    const StateTable& table() const { return table_; }
    int DepthOf(std::uint32_t id) const { return depth_[id]; }
    std::uint32_t ParentOf(std::uint32_t id) const { return parent_[id]; }

  private:
    void LoadBalls(const std::uint16_t* state) {
        ++ballStamp_;
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            ball_[state[i]] = ballStamp_;
        }
    }
    bool IsBall(int cell) const { return ball_[static_cast<std::size_t>(cell)] == ballStamp_; }

    // A pull: the keeper on `stand` with a ball on stand + d backs away to
    // stand - d and drags the ball onto `stand`. Forwards that is a push in
    // direction d from stand - d, which must be a move the game allows.
    void Expand(std::uint32_t id) {
        const std::vector<std::uint16_t> state(table_.At(id), table_.At(id) + ballCount_ + 1);
        const std::size_t depth = depth_[id] + 1u;
        LoadBalls(state.data());
        keeperArea_.Walk(state[0], ball_, ballStamp_);
        std::vector<std::uint16_t> next(ballCount_ + 1);
        children_.clear();
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            const int ballCell = state[i];
            for (int d = 0; d < 4; ++d) {
                const int offset = Offset(kDirections[d]);
                const int stand = ballCell - offset;
                const int back = stand - offset;
                if (back < 0 || !graph_.IsFloor(stand) || !keeperArea_.Contains(stand) ||
                    !graph_.IsFloor(back) || IsBall(back) || graph_.StepTo(back, d) != stand ||
                    graph_.StepTo(stand, d) != ballCell || !graph_.PushAllowed(back, d)) {
                    continue;
                }
                std::copy(state.begin(), state.end(), next.begin());
                next[i] = static_cast<std::uint16_t>(stand);
                std::sort(next.begin() + 1, next.end());
                MoveBall(ballCell, stand);
                next[0] = static_cast<std::uint16_t>(
                    keeperArea_.SmallestAfter(stand, ballCell, back, ball_, ballStamp_));
                MoveBall(stand, ballCell);
                if (perDepth_ == 0) {
                    Keep(next.data(), id, depth);
                } else {
                    children_.push_back({graph_.PushesToHole(ballCell), childStates_.size()});
                    childStates_.insert(childStates_.end(), next.begin(), next.end());
                }
            }
        }
        if (perDepth_ != 0) {
            KeepShare(id, depth);
        }
    }

    // A narrowed search keeps children of every parent, not only of the first few expanded, and pulls
    // first the balls still nearest the holes: otherwise a few lines of descent fill every later depth
    // and most balls never leave their holes.
    void KeepShare(std::uint32_t id, std::size_t depth) {
        const std::size_t parents = std::max<std::size_t>(1, atDepth_[depth - 1]);
        const std::size_t share = std::max<std::size_t>(1, (perDepth_ + parents - 1) / parents);
        std::stable_sort(children_.begin(), children_.end(),
                         [](const Child& a, const Child& b) { return a.fromHole < b.fromHole; });
        std::size_t kept = 0;
        for (const Child& child : children_) {
            if (kept == share || DepthFull(depth)) {
                break;
            }
            kept += Keep(childStates_.data() + child.at, id, depth) ? 1 : 0;
        }
        childStates_.clear();
    }

    // Whether the position is new.
    bool Keep(const std::uint16_t* position, std::uint32_t parent, std::size_t depth) {
        if (!table_.Insert(position).second) {
            return false;
        }
        depth_.push_back(static_cast<std::uint16_t>(depth));
        parent_.push_back(parent);
        CountAtDepth(depth);
        return true;
    }

    bool DepthFull(std::size_t depth) const {
        return perDepth_ != 0 && depth < atDepth_.size() && atDepth_[depth] >= perDepth_;
    }
    void CountAtDepth(std::size_t depth) {
        if (perDepth_ != 0) {
            atDepth_.resize(std::max(atDepth_.size(), depth + 1), 0);
            ++atDepth_[depth];
        }
    }

    void MoveBall(int from, int to) {
        ball_[static_cast<std::size_t>(from)] = 0;
        ball_[static_cast<std::size_t>(to)] = ballStamp_;
    }

    const PushGraph& graph_;
    std::size_t ballCount_;
    std::size_t perDepth_;              // 0: every position is kept
    std::vector<std::size_t> atDepth_;  // positions kept per number of pulls, when narrowed
    StateTable table_;
    std::vector<std::uint16_t> depth_;
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint32_t> ball_;
    std::vector<std::uint32_t> area_;
    std::uint32_t ballStamp_ = 0;
    std::uint32_t areaStamp_ = 0;
    std::vector<int> queue_;
    KeeperArea keeperArea_;
    // The children of the position being expanded, when narrowed.
    struct Child {
        int fromHole;    // pushes the pulled ball stood from a hole before the pull
        std::size_t at;  // where its position starts in childStates_
    };
    std::vector<Child> children_;
    std::vector<std::uint16_t> childStates_;
};

// The keeper's start cell: a cell of the area, drawn at random, that is not a
// hole (-1 when there is none). A keeper starting on a hole would keep that
// hole out of the level's count of holes to fill, which the game's statistics use.
int KeeperStart(const PushGraph& graph, const std::uint16_t* state, std::size_t ballCount, Random& random) {
    std::vector<std::uint32_t> ball(kCellCount, 0);
    std::vector<std::uint32_t> mark(kCellCount, 0);
    std::vector<int> queue;
    for (std::size_t i = 1; i <= ballCount; ++i) {
        ball[state[i]] = 1;
    }
    FloodKeeper(graph, state[0], ball, 1, mark, 1, queue);
    // Off the holes, and not wedged in between two balls (the trace a backward search leaves).
    const auto wedged = [&](int c) {
        int beside = 0;
        for (int offset : {-1, 1, -kStride, kStride}) {
            beside += ball[static_cast<std::size_t>(c + offset)] == 1 ? 1 : 0;
        }
        return beside >= 2;
    };
    std::vector<int> offHole;
    std::copy_if(queue.begin(), queue.end(), std::back_inserter(offHole),
                 [&](int c) { return !graph.IsHole(c) && !wedged(c); });
    if (offHole.empty()) {
        return -1;
    }
    return offHole[static_cast<std::size_t>(random.Below(static_cast<int>(offHole.size())))];
}

bool IsDeep(int pushes, int lowerBound, double deepFirst) {
    // As the depth gate reckons it, so that a start exactly at the gate counts.
    return deepFirst > 0 && static_cast<double>(pushes) / std::max(1, lowerBound) >= deepFirst;
}

// Walks the parents from a start back to a solved position: each step is one
// push forwards, of the one ball whose cell differs.
std::vector<Push> LineFrom(const PullSearch& search, std::uint32_t id, std::size_t ballCount) {
    std::vector<Push> line;
    for (std::uint32_t parent = search.ParentOf(id); parent != id;
         id = parent, parent = search.ParentOf(id)) {
        const std::uint16_t* before = search.table().At(id) + 1;
        const std::uint16_t* after = search.table().At(parent) + 1;
        Push push{-1, -1};
        for (std::size_t i = 0; i < ballCount; ++i) {
            if (!std::binary_search(after, after + ballCount, before[i])) {
                push.from = before[i];
            }
            if (!std::binary_search(before, before + ballCount, after[i])) {
                push.to = after[i];
            }
        }
        line.push_back(push);
    }
    return line;
}

}  // namespace

BackwardSearchResult FindStarts(const PushGraph& graph, std::size_t maxPositions, std::size_t keep,
                                StartScore score, Random& random, std::size_t perDepth, double deepFirst) {
    const std::vector<int>& holes = graph.Holes();
    PullSearch search(graph, holes.size(), perDepth);
    search.AddSolvedPositions(holes);
    BackwardSearchResult result;
    result.complete = search.Run(maxPositions);
    const StateTable& table = search.table();
    result.positions = table.size();

    // A cheap first ranking by depth and by how far it exceeds the matching
    // bound; the full measure needs the line and is taken for the best few.
    MatchingBound bound(graph);
    std::vector<int> balls(holes.size());
    std::vector<std::pair<double, std::uint32_t>> ranked;
    for (std::uint32_t id = 0; id < table.size(); ++id) {
        const std::uint16_t* state = table.At(id);
        const int depth = search.DepthOf(id);
        // Every ball off the holes, and none a single push from one: such a ball is a chore, not a puzzle.
        if (depth == 0 || std::any_of(state + 1, state + 1 + holes.size(), [&](std::uint16_t cell) {
                return graph.IsHole(cell) || graph.PushesToHole(cell) == 1;
            })) {
            continue;
        }
        balls.assign(state + 1, state + 1 + holes.size());
        const int lower = std::max(1, bound.Of(balls.data(), static_cast<int>(balls.size())));
        const double ratio = std::min(2.5, static_cast<double>(depth) / lower);
        // Above any depth times ratio squared a search can reach.
        constexpr double kDeepFirstRank = 1e7;
        ranked.emplace_back((IsDeep(depth, lower, deepFirst) ? kDeepFirstRank : 0.0) + depth * ratio * ratio,
                            id);
    }
    const std::size_t shortlist = std::min<std::size_t>(ranked.size(), std::max<std::size_t>(keep * 8, 64));
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shortlist), ranked.end(),
                      [](const auto& a, const auto& b) {
                          return a.first > b.first || (a.first == b.first && a.second < b.second);
                      });
    ranked.resize(shortlist);

    std::vector<std::pair<double, StartCandidate>> scored;
    for (const auto& [first, id] : ranked) {
        const std::uint16_t* state = table.At(id);
        StartCandidate candidate;
        candidate.balls.assign(state + 1, state + 1 + holes.size());
        candidate.pushes = search.DepthOf(id);
        candidate.pushesExact = perDepth == 0;
        candidate.lowerBound = bound.Of(candidate.balls.data(), static_cast<int>(candidate.balls.size()));
        candidate.line = LineFrom(search, id, holes.size());
        candidate.keeper = KeeperStart(graph, state, holes.size(), random);
        if (candidate.keeper < 0) {
            continue;
        }
        const double value = score(candidate, static_cast<int>(holes.size()));
        scored.emplace_back(value, std::move(candidate));
    }
    std::stable_sort(scored.begin(), scored.end(), [deepFirst](const auto& a, const auto& b) {
        const bool deepA = IsDeep(a.second.pushes, a.second.lowerBound, deepFirst);
        const bool deepB = IsDeep(b.second.pushes, b.second.lowerBound, deepFirst);
        return deepA != deepB ? deepA : a.first > b.first;
    });
    for (std::size_t i = 0; i < scored.size() && i < keep; ++i) {
        result.candidates.push_back(std::move(scored[i].second));
    }
    return result;
}

}  // namespace bp::generator
