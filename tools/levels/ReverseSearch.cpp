// Breadth-first pulling from the solved position, for the level generator.
#include "tools/levels/ReverseSearch.h"

#include <algorithm>

#include "tools/levels/StateTable.h"

namespace bp::leveltools {
namespace {

// Works backward from the solved position to find a start that needs many pushes. FindHardStart
// puts a ball on every hole, lets PullSearch fill a table breadth first within a position budget,
// then draws among the deepest positions with all balls off the holes. If there is none, it falls
// back to random pulling walks, whose push count is an estimate. The solved positions must be
// added before Run, which expands what is already in the table. A state is one keeper cell
// followed by the ball cells, and its id indexes both the table and depth_.
class PullSearch {
  public:
    PullSearch(const PushGraph& graph, std::size_t ballCount)
        : graph_(graph),
          ballCount_(ballCount),
          table_(ballCount + 1),
          ball_(kCellCount, 0),
          reach_(kCellCount, 0),
          area_(kCellCount, 0) {}

    // Every keeper area of the solved position is a possible end of play.
    void AddSolvedPositions(const std::vector<int>& holes) {
        std::vector<std::uint16_t> state(ballCount_ + 1);
        for (std::size_t i = 0; i < ballCount_; ++i) {
            state[i + 1] = static_cast<std::uint16_t>(holes[i]);
        }
        LoadBalls(state.data());
        // One stamp serves the whole loop, so a floor cell already flooded from an earlier cell is
        // skipped and each separate keeper area is entered once.
        const std::uint32_t seen = ++areaStamp_;
        for (int cell : graph_.FloorCells()) {
            if (IsBall(cell) || area_[static_cast<std::size_t>(cell)] == seen) {
                continue;
            }
            // The cell FloodKeeper returns stands for the whole area, so positions that differ
            // only by a walk of the keeper share one entry.
            state[0] =
                static_cast<std::uint16_t>(FloodKeeper(graph_, cell, ball_, ballStamp_, area_, seen, queue_));
            if (table_.Insert(state.data()).second) {
                depth_.push_back(0);
            }
        }
    }

    // The table doubles as the queue: Expand appends new states behind id, and the loop reaches
    // them in order of depth. The budget is checked between expansions, so the last one may
    // overshoot it by up to four states per ball. A budget no larger than the number of solved
    // positions expands nothing.
    void Run(std::size_t maxPositions) {
        for (std::uint32_t id = 0; id < table_.size() && table_.size() < maxPositions; ++id) {
            Expand(id);
        }
    }

    const StateTable& table() const { return table_; }
    int DepthOf(std::uint32_t id) const { return depth_[id]; }

  private:
    void LoadBalls(const std::uint16_t* state) {
        // Raising the stamp drops all earlier ball marks at once, without clearing the array.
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
        // Copied out of the table because Insert adds to that table while the loops below still
        // read this state.
        const std::vector<std::uint16_t> state(table_.At(id), table_.At(id) + ballCount_ + 1);
        LoadBalls(state.data());
        // These marks must last through all pulls of this state, so the floods of the resulting
        // positions write to area_ instead.
        const std::uint32_t reach = ++reachStamp_;
        FloodKeeper(graph_, state[0], ball_, ballStamp_, reach_, reach, queue_);
        std::vector<std::uint16_t> next(ballCount_ + 1);
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            const int ballCell = state[i];
            for (int d = 0; d < 4; ++d) {
                const int offset = Offset(kDirections[d]);
                const int stand = ballCell - offset;
                const int back = stand - offset;
                // With ball 100 and offset 1, stand is 99 and back is 98. The test for back < 0
                // comes first because back is the lowest index when the offset is positive, so it
                // also covers stand before either is used as an index.
                if (back < 0 || !graph_.IsFloor(stand) || reach_[static_cast<std::size_t>(stand)] != reach ||
                    !graph_.IsFloor(back) || IsBall(back) || graph_.StepTo(back, d) != stand ||
                    graph_.StepTo(stand, d) != ballCell || !graph_.PushAllowed(back, d)) {
                    continue;
                }
                std::copy(state.begin(), state.end(), next.begin());
                next[i] = static_cast<std::uint16_t>(stand);
                // Balls are interchangeable, so sorting makes 52, 40 and 40, 52 the same state.
                // The keeper's slot 0 stays out of the sort.
                std::sort(next.begin() + 1, next.end());
                LoadBalls(next.data());
                next[0] = static_cast<std::uint16_t>(
                    FloodKeeper(graph_, back, ball_, ballStamp_, area_, ++areaStamp_, queue_));
                if (table_.Insert(next.data()).second) {
                    // Must happen exactly when Insert reports a new state, or depth_ and the table
                    // ids drift apart. Breadth-first order makes this first depth the smallest
                    // number of pulls.
                    depth_.push_back(depth_[id] + 1);
                }
                // Puts the marks of the expanded state back, since the next pull's IsBall test
                // must not see the balls of the position just made.
                LoadBalls(state.data());
            }
        }
    }

    const PushGraph& graph_;
    std::size_t ballCount_;
    StateTable table_;
    std::vector<int> depth_;
    // In these three arrays a cell is marked when its value equals the current stamp. Stamps are
    // raised before use, so the initial zeros do not count as marks.
    std::vector<std::uint32_t> ball_;
    std::vector<std::uint32_t> reach_;
    std::vector<std::uint32_t> area_;
    std::uint32_t ballStamp_ = 0;
    std::uint32_t reachStamp_ = 0;
    std::uint32_t areaStamp_ = 0;
    std::vector<int> queue_;
};

// The keeper's start cell: the area's cell at `from`, or the next one (in
// flood order, wrapping round) that is not a hole. A keeper starting on a hole
// would keep that hole out of the level's count of holes to fill, which the
// game's statistics use.
int FirstOffHole(const PushGraph& graph, const std::vector<int>& area, std::size_t from) {
    for (std::size_t i = 0; i < area.size(); ++i) {
        // With five cells and from = 3 the order tried is 3, 4, 0, 1, 2. The area must not be
        // empty.
        const int cell = area[(from + i) % area.size()];
        if (!graph.IsHole(cell)) {
            return cell;
        }
    }
    return area[from];
}

// One random pulling walk from the solved position. Pulls that take a ball out
// of a hole or farther from the holes are preferred, so the walk scatters the
// balls instead of shuffling them on the spot.
std::optional<HardStart> PullAtRandom(const PushGraph& graph, const std::vector<int>& holes, int pulls,
                                      Random& random) {
    std::vector<int> balls = holes;
    std::vector<std::uint32_t> ball(kCellCount, 0);
    std::vector<std::uint32_t> reach(kCellCount, 0);
    std::vector<int> queue;
    std::uint32_t stamp = 0;
    int keeper = -1;
    // The balls begin on the holes, so a floor cell off the holes is free for the keeper.
    for (int cell : graph.FloorCells()) {
        if (!graph.IsHole(cell)) {
            keeper = cell;
            break;
        }
    }
    if (keeper < 0) {
        return std::nullopt;
    }
    struct Pull {
        std::size_t index;
        int stand;
        int back;
        int weight;
    };
    std::vector<Pull> choices;
    for (int step = 0; step < pulls; ++step) {
        ++stamp;
        for (int cell : balls) {
            ball[static_cast<std::size_t>(cell)] = stamp;
        }
        FloodKeeper(graph, keeper, ball, stamp, reach, stamp, queue);
        choices.clear();
        int total = 0;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            for (int d = 0; d < 4; ++d) {
                const int offset = Offset(kDirections[d]);
                const int stand = balls[i] - offset;
                const int back = stand - offset;
                if (back < 0 || !graph.IsFloor(stand) || reach[static_cast<std::size_t>(stand)] != stamp ||
                    !graph.IsFloor(back) || ball[static_cast<std::size_t>(back)] == stamp ||
                    graph.StepTo(back, d) != stand || graph.StepTo(stand, d) != balls[i] ||
                    !graph.PushAllowed(back, d)) {
                    continue;
                }
                const int before = graph.PushesToHole(balls[i]);
                const int after = graph.PushesToHole(stand);
                // Leaving a hole weighs 8, moving farther away 4, staying level 1. A pull that
                // brings a ball nearer weighs 0 and is dropped.
                const int weight = graph.IsHole(balls[i]) ? 8 : after > before ? 4 : after == before ? 1 : 0;
                if (weight == 0) {
                    continue;
                }
                choices.push_back({i, stand, back, weight});
                total += weight;
            }
        }
        if (choices.empty()) {
            break;
        }
        // Weighted draw: with weights 8, 4 and 1, a pick of 9 falls to 1 after the first and to -3
        // after the second, so the second is chosen.
        int pick = random.Below(total);
        const Pull* chosen = &choices.front();
        for (const Pull& choice : choices) {
            chosen = &choice;
            pick -= choice.weight;
            if (pick < 0) {
                break;
            }
        }
        balls[chosen->index] = chosen->stand;
        keeper = chosen->back;
    }
    // A walk counts only if it ends with every ball off the holes, even when it stopped early for
    // lack of pulls.
    if (std::any_of(balls.begin(), balls.end(), [&](int cell) { return graph.IsHole(cell); })) {
        return std::nullopt;
    }
    HardStart start;
    std::sort(balls.begin(), balls.end());
    start.balls = balls;
    std::vector<std::uint32_t> noBall(kCellCount, 0);
    for (int cell : balls) {
        noBall[static_cast<std::size_t>(cell)] = 1;
    }
    std::vector<std::uint32_t> area(kCellCount, 0);
    FloodKeeper(graph, keeper, noBall, 1, area, 1, queue);
    start.keeper = FirstOffHole(graph, queue, 0);
    // The pushes below are a sum over single balls, for example 3 + 5 = 8, not a depth proven by
    // search.
    start.exact = false;
    for (int cell : balls) {
        start.pushes += graph.PushesToHole(cell);
    }
    return start;
}

// Keeps the best of 40 walks by estimated pushes, the earlier one on a tie. Three holes give walks
// of up to 36 pulls. Returns nothing if every walk fails.
std::optional<HardStart> RandomPullStart(const PushGraph& graph, const std::vector<int>& holes,
                                         Random& random) {
    std::optional<HardStart> best;
    const int pulls = static_cast<int>(holes.size()) * 12;
    for (int walk = 0; walk < 40; ++walk) {
        std::optional<HardStart> start = PullAtRandom(graph, holes, pulls, random);
        if (start && (!best || start->pushes > best->pushes)) {
            best = start;
        }
    }
    return best;
}

}  // namespace

std::optional<HardStart> FindHardStart(const PushGraph& graph, std::size_t maxPositions, Random& random) {
    std::vector<int> holes;
    for (int cell : graph.FloorCells()) {
        if (graph.IsHole(cell)) {
            holes.push_back(cell);
        }
    }
    PullSearch search(graph, holes.size());
    search.AddSolvedPositions(holes);
    search.Run(maxPositions);

    // Deepest position with every ball out of the holes; ties drawn at random.
    const StateTable& table = search.table();
    int bestDepth = 0;
    std::int64_t bestId = -1;
    int ties = 0;
    for (std::uint32_t id = 0; id < table.size(); ++id) {
        const std::uint16_t* state = table.At(id);
        const bool anyInHole = std::any_of(state + 1, state + 1 + holes.size(),
                                           [&](std::uint16_t cell) { return graph.IsHole(cell); });
        const int depth = search.DepthOf(id);
        if (anyInHole || depth < bestDepth) {
            continue;
        }
        // A deeper position resets the count to 1 and is taken at once. The third position at the
        // same depth replaces the choice with a chance of one in three, which leaves all ties
        // equally likely without storing them.
        ties = depth > bestDepth ? 1 : ties + 1;
        bestDepth = depth;
        if (random.Below(ties) == 0) {
            bestId = id;
        }
    }
    // Within the budget no position had all balls off the holes.
    if (bestId < 0) {
        return RandomPullStart(graph, holes, random);
    }
    const std::uint16_t* state = table.At(static_cast<std::uint32_t>(bestId));
    HardStart start;
    start.balls.assign(state + 1, state + 1 + holes.size());
    start.pushes = bestDepth;
    start.positionsSearched = table.size();

    // The keeper may start anywhere in its area; pick one of those cells.
    std::vector<std::uint32_t> ball(kCellCount, 0);
    std::vector<std::uint32_t> mark(kCellCount, 0);
    std::vector<int> queue;
    for (int cell : start.balls) {
        ball[static_cast<std::size_t>(cell)] = 1;
    }
    // The stored state holds just one cell for the keeper's area, so the flood is repeated to list
    // its cells in queue for the draw.
    FloodKeeper(graph, state[0], ball, 1, mark, 1, queue);
    const auto drawn = static_cast<std::size_t>(random.Below(static_cast<int>(queue.size())));
    start.keeper = FirstOffHole(graph, queue, drawn);
    return start;
}

}  // namespace bp::leveltools
