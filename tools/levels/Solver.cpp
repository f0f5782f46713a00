// Best-first search over push positions. States are the keeper's area plus the
// sorted ball cells; cells from which no hole can be reached and 2 x 2 blocks of
// balls and walls are pruned. A first pass is plain A* (fewest pushes); when it
// runs out of its share of the limits, weighted passes look for any solution.
#include "tools/levels/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "tools/levels/PushGraph.h"
#include "tools/levels/StateTable.h"

namespace bp::leveltools {
namespace {

using Clock = std::chrono::steady_clock;

// The start keeper on the last row marks its area specially: the game lets the
// keeper leave that row but never step back onto it, so its area is not shared.
constexpr std::uint16_t kStartOnLastRow = 0x8000;

// The push that first led to a state. Following `parent` from a solved state back to id 0 gives
// the whole line in reverse; the keeper ends each push on `ballFrom`, so its place needs no field.
struct PushStep {
    std::uint32_t parent;
    std::uint16_t ballFrom;
    std::uint8_t direction;
};

// One pass with one weight. Run inserts the start, then pops the most promising state and tries
// its pushes until a hole-filling state turns up or a limit is hit. Tables, queue and stamps are
// not reset, so each pass needs an object of its own.
class Search {
  public:
    Search(const PushGraph& graph, int weight, Clock::time_point deadline, std::size_t maxStates)
        : graph_(graph),
          puzzle_(graph.puzzle()),
          ballCount_(puzzle_.balls.size()),
          holeCount_(puzzle_.HoleCount()),
          useHoleDistance_(static_cast<int>(ballCount_) == holeCount_),
          weight_(weight),
          deadline_(deadline),
          maxStates_(maxStates),
          table_(ballCount_ + 1),
          ball_(kCellCount, 0),
          mark_(kCellCount, 0),
          area_(kCellCount, 0) {}

    // Returns the id of a solved state, or -1.
    long long Run(std::string& reason) {
        std::vector<std::uint16_t> start(ballCount_ + 1);
        for (std::size_t i = 0; i < ballCount_; ++i) {
            start[i + 1] = static_cast<std::uint16_t>(puzzle_.balls[i]);
        }
        LoadBalls(start.data());
        const int area = FloodKeeper(graph_, puzzle_.keeper, ball_, ballStamp_, mark_, ++markStamp_, queue_);
        start[0] = CellY(puzzle_.keeper) == puzzle_.height
                       ? static_cast<std::uint16_t>(puzzle_.keeper | kStartOnLastRow)
                       : static_cast<std::uint16_t>(area);
        table_.Insert(start.data());
        // The start takes id 0; its step is only a placeholder that keeps `steps_` in line with
        // the ids.
        steps_.push_back({0, 0, 0});
        depth_.push_back(0);
        if (useHoleDistance_ && std::any_of(puzzle_.balls.begin(), puzzle_.balls.end(),
                                            [&](int cell) { return graph_.IsDead(cell); })) {
            reason = "a ball stands where it can never reach a hole";
            // Marks the answer as final: no other weight could help, so Solve stops here.
            exhausted_ = true;
            return -1;
        }
        Enqueue(0, Estimate(start.data()));
        std::size_t expanded = 0;
        while (PopNext()) {
            // The clock is read once in 256 expansions to keep it cheap, so a pass may run
            // slightly past its deadline.
            if ((++expanded & 255) == 0 && Clock::now() > deadline_) {
                reason = "time limit reached";
                return -1;
            }
            const long long solved = Expand(current_);
            if (solved >= 0) {
                return solved;
            }
            // Checked between expansions, so the table may pass the limit by the new states of one
            // expansion, at most four per ball.
            if (table_.size() >= maxStates_) {
                reason = "state limit reached";
                return -1;
            }
        }
        reason = "every reachable position was tried";
        exhausted_ = true;
        return -1;
    }

    bool exhausted() const { return exhausted_; }
    std::size_t statesSeen() const { return table_.size(); }
    const PushStep& StepOf(std::uint32_t id) const { return steps_[id]; }

  private:
    // Sums each ball's pushes to a hole as if it were alone on the board; two balls may count on
    // the same hole. Balls 3 and 5 pushes away give 8.
    int Estimate(const std::uint16_t* state) const {
        if (!useHoleDistance_) {
            return 0;
        }
        int total = 0;
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            total += graph_.PushesToHole(state[i]);
        }
        return total;
    }

    void LoadBalls(const std::uint16_t* state) {
        // A new stamp makes all older marks stale at once, so the board need not be cleared.
        // Stamps start at 1 here, so the zeros the array begins with never read as balls.
        ++ballStamp_;
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            ball_[state[i]] = ballStamp_;
        }
    }

    bool IsBall(int cell) const { return ball_[static_cast<std::size_t>(cell)] == ballStamp_; }
    bool IsBlocked(int cell) const { return !graph_.IsFloor(cell) || IsBall(cell); }

    // A ball just pushed to `cell` is stuck for good when it closes a 2 x 2
    // square of walls and balls that holds a ball outside a hole.
    bool FormsFrozenSquare(int cell) const {
        // Offsets in x and y from the pushed ball to the top left cell of each of the four squares
        // that contain it. Other squares did not gain a blocked cell by this push.
        static constexpr int kCorners[4][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}};
        for (const auto& corner : kCorners) {
            const int topLeft = cell + corner[1] * kStride + corner[0];
            const int square[4] = {topLeft, topLeft + 1, topLeft + kStride, topLeft + kStride + 1};
            bool allBlocked = true;
            bool strandedBall = false;
            for (int c : square) {
                allBlocked = allBlocked && IsBlocked(c);
                // A full square whose balls all stand on holes is no loss, so at least one ball
                // must be off a hole.
                strandedBall = strandedBall || (IsBall(c) && !graph_.IsHole(c));
            }
            if (allBlocked && strandedBall) {
                return true;
            }
        }
        return false;
    }

    long long Expand(std::uint32_t id) {
        // A copy, because TryPush inserts into the table while this state is still being read.
        const std::vector<std::uint16_t> state(table_.At(id), table_.At(id) + ballCount_ + 1);
        LoadBalls(state.data());
        // The flagged start holds the keeper's own cell; any other state holds the cell that names
        // its area, and flooding from that cell finds the same area again.
        const int keeper = state[0] & kStartOnLastRow ? state[0] & ~kStartOnLastRow : state[0];
        // These marks must last through all pushes of this state, which is why TryPush floods into
        // `area_` with a stamp of its own.
        const std::uint32_t reach = ++markStamp_;
        FloodKeeper(graph_, keeper, ball_, ballStamp_, mark_, reach, queue_);
        std::vector<std::uint16_t> next(ballCount_ + 1);
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            const int from = state[i];
            for (int d = 0; d < 4; ++d) {
                // The keeper pushes from the cell behind the ball. It must be reachable, one step
                // in direction `d` must lead from it to the ball, and the graph must allow the
                // push.
                const int stand = from - Offset(kDirections[d]);
                if (stand < 0 || mark_[static_cast<std::size_t>(stand)] != reach ||
                    graph_.StepTo(stand, d) != from || !graph_.PushAllowed(stand, d)) {
                    continue;
                }
                const int to = graph_.StepTo(from, d);
                if (to < 0 || IsBall(to) || (useHoleDistance_ && graph_.IsDead(to))) {
                    continue;
                }
                const long long solved = TryPush(id, state, i, d, to, next);
                if (solved >= 0) {
                    return solved;
                }
                // TryPush left the board showing the pushed position; the next push must be judged
                // against this state's balls.
                LoadBalls(state.data());
            }
        }
        return -1;
    }

    // Returns the new state's id when it fills every hole, and -1 when the push was pruned, led to
    // a known state or was merely queued.
    long long TryPush(std::uint32_t parent, const std::vector<std::uint16_t>& state, std::size_t index, int d,
                      int to, std::vector<std::uint16_t>& next) {
        const int from = state[index];
        std::copy(state.begin(), state.end(), next.begin());
        next[index] = static_cast<std::uint16_t>(to);
        // Balls are interchangeable, so sorted cells give one key per position: balls on 57 and 40
        // are stored as 40, 57 whichever was pushed. Slot 0 is the keeper's area and stays out of
        // the sort.
        std::sort(next.begin() + 1, next.end());
        LoadBalls(next.data());
        if (useHoleDistance_ && FormsFrozenSquare(to)) {
            return -1;
        }
        // The keeper now stands where the ball was. Storing the area's name instead of that cell
        // merges positions that differ only in where the keeper stands within it. The last-row
        // flag is never set here, so only the start carries it.
        next[0] = static_cast<std::uint16_t>(
            FloodKeeper(graph_, from, ball_, ballStamp_, area_, ++areaStamp_, queue_));
        const auto [id, isNew] = table_.Insert(next.data());
        if (!isNew) {
            return -1;
        }
        // Both lists grow only for a new state, so that its id stays its index in them.
        steps_.push_back({parent, static_cast<std::uint16_t>(from), static_cast<std::uint8_t>(d)});
        depth_.push_back(depth_[parent] + 1);
        int covered = 0;
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            covered += graph_.IsHole(next[i]) ? 1 : 0;
        }
        // Counts filled holes, not placed balls, so spare balls do not keep a level from being
        // solved.
        if (covered == holeCount_) {
            return id;
        }
        // At depth 4 with an estimate of 8 the priority is 12 for weight 1 and 20 for weight 2.
        Enqueue(id, depth_[id] + weight_ * Estimate(next.data()));
        return -1;
    }

    void Enqueue(std::uint32_t id, int priority) {
        const auto bucket = static_cast<std::size_t>(priority);
        if (bucket >= open_.size()) {
            open_.resize(bucket + 1);
        }
        open_[bucket].push_back(id);
        // A weighted push can rank below its parent's bucket: with weight 2, depth 4 and estimate
        // 8 give 20, but depth 5 and estimate 7 give 19. Without this step back PopNext would miss
        // it.
        lowest_ = std::min(lowest_, bucket);
    }

    bool PopNext() {
        while (lowest_ < open_.size() && open_[lowest_].empty()) {
            ++lowest_;
        }
        if (lowest_ >= open_.size()) {
            return false;
        }
        // Among equal priorities the newest state goes first, which follows one line deeper before
        // trying its siblings.
        current_ = open_[lowest_].back();
        open_[lowest_].pop_back();
        return true;
    }

    const PushGraph& graph_;
    const Puzzle& puzzle_;
    std::size_t ballCount_;
    int holeCount_;
    bool useHoleDistance_;
    int weight_;
    Clock::time_point deadline_;
    std::size_t maxStates_;
    StateTable table_;
    std::vector<PushStep> steps_;
    std::vector<int> depth_;
    std::vector<std::vector<std::uint32_t>> open_;
    // No filled bucket lies below this index.
    std::size_t lowest_ = 0;
    std::uint32_t current_ = 0;
    std::vector<std::uint32_t> ball_;
    std::vector<std::uint32_t> mark_;
    std::uint32_t ballStamp_ = 0;
    std::uint32_t markStamp_ = 0;
    std::vector<std::uint32_t> area_;  // scratch for naming a new state's keeper area
    std::uint32_t areaStamp_ = 0;
    std::vector<int> queue_;
    bool exhausted_ = false;
};

// Shortest keeper walk from `from` to `to` around the balls, as LURD letters.
bool AppendWalk(const PushGraph& graph, const std::vector<std::uint8_t>& ball, int from, int to,
                std::string& out) {
    std::vector<int> cameBy(kCellCount, -1);
    std::vector<int> queue{from};
    // 4 is no direction; it only marks the start as visited.
    cameBy[static_cast<std::size_t>(from)] = 4;
    for (std::size_t head = 0; head < queue.size() && cameBy[static_cast<std::size_t>(to)] < 0; ++head) {
        for (int d = 0; d < 4; ++d) {
            const int next = graph.StepTo(queue[head], d);
            if (next >= 0 && cameBy[static_cast<std::size_t>(next)] < 0 &&
                !ball[static_cast<std::size_t>(next)]) {
                cameBy[static_cast<std::size_t>(next)] = d;
                queue.push_back(next);
            }
        }
    }
    if (cameBy[static_cast<std::size_t>(to)] < 0) {
        return false;
    }
    std::string walk;
    // Goes back from the goal, so the letters come out last step first and are appended reversed.
    // When `from` equals `to` nothing is added.
    for (int cell = to; cell != from;) {
        const int d = cameBy[static_cast<std::size_t>(cell)];
        walk += kDirections[d].step;
        cell -= Offset(kDirections[d]);
    }
    out.append(walk.rbegin(), walk.rend());
    return true;
}

// Replays the pushes on a board of its own, since each walk must go round the balls as they stand
// at that moment. Walks are written in small letters, pushes in capitals.
std::string SpellOut(const PushGraph& graph, const std::vector<PushStep>& pushes) {
    const Puzzle& puzzle = graph.puzzle();
    std::vector<std::uint8_t> ball(kCellCount, 0);
    for (int cell : puzzle.balls) {
        ball[static_cast<std::size_t>(cell)] = 1;
    }
    std::string lurd;
    int keeper = puzzle.keeper;
    for (const PushStep& push : pushes) {
        const int offset = Offset(kDirections[push.direction]);
        const int stand = push.ballFrom - offset;
        AppendWalk(graph, ball, keeper, stand, lurd);
        lurd += static_cast<char>(kDirections[push.direction].step - 'a' + 'A');
        ball[push.ballFrom] = 0;
        ball[static_cast<std::size_t>(push.ballFrom + offset)] = 1;
        keeper = push.ballFrom;
    }
    return lurd;
}

// The game only notices a solved level after a key move, so a level that starts
// with every hole filled (or with no hole) needs one move that keeps it so: any
// plain step, or with no holes at all, any push.
SolveResult SolveWithOneMove(const PushGraph& graph) {
    const Puzzle& puzzle = graph.puzzle();
    std::vector<std::uint8_t> ball(kCellCount, 0);
    for (int cell : puzzle.balls) {
        ball[static_cast<std::size_t>(cell)] = 1;
    }
    SolveResult result;
    for (int d = 0; d < 4 && !result.found; ++d) {
        const int next = graph.StepTo(puzzle.keeper, d);
        // A plain step moves no ball, so filled holes stay filled.
        if (next >= 0 && !ball[static_cast<std::size_t>(next)]) {
            result.lurd = std::string(1, kDirections[d].step);
            result.found = true;
        }
    }
    for (int d = 0; d < 4 && !result.found && puzzle.HoleCount() == 0; ++d) {
        const int next = graph.StepTo(puzzle.keeper, d);
        const int target = next >= 0 ? graph.StepTo(next, d) : -1;
        if (next >= 0 && ball[static_cast<std::size_t>(next)] && target >= 0 &&
            !ball[static_cast<std::size_t>(target)] && graph.PushAllowed(puzzle.keeper, d)) {
            result.lurd = std::string(1, static_cast<char>(kDirections[d].step - 'a' + 'A'));
            result.pushes = 1;
            result.found = true;
        }
    }
    result.moves = static_cast<int>(result.lurd.size());
    result.pushOptimal = result.found;
    if (!result.found) {
        result.reason = "the level starts solved but the keeper cannot make a move that keeps it so";
    }
    return result;
}

}  // namespace

SolveResult Solve(const Puzzle& puzzle, const SolverLimits& limits) {
    SolveResult result;
    if (static_cast<int>(puzzle.balls.size()) < puzzle.HoleCount()) {
        result.reason = "fewer balls than holes";
        return result;
    }
    const PushGraph graph(puzzle);
    if (puzzle.IsSolved(puzzle.balls)) {
        return SolveWithOneMove(graph);
    }
    const Clock::time_point start = Clock::now();
    const auto budget = std::chrono::duration<double>(limits.seconds);
    // Plain A* first for a push-optimal line, then greedier passes. Weight 2
    // solved the large shipped levels fastest; heavier weights chase the
    // estimate into long detours.
    const struct Pass {
        int weight;
        double timeShare;
        double stateShare;
    } passes[] = {{1, 0.15, 0.15}, {2, 0.75, 0.75}, {5, 1.0, 1.0}};
    for (const Pass& pass : passes) {
        // Shares count from the common start, not per pass: with 100 seconds the passes end at 15,
        // 75 and 100, and time one leaves over falls to the next. The state share is each pass's
        // own, as its table is freed before the next begins.
        const auto deadline = start + std::chrono::duration_cast<Clock::duration>(budget * pass.timeShare);
        Search search(graph, pass.weight, deadline,
                      static_cast<std::size_t>(static_cast<double>(limits.maxStates) * pass.stateShare));
        const long long solved = search.Run(result.reason);
        result.statesSeen += search.statesSeen();
        if (solved >= 0) {
            std::vector<PushStep> pushes;
            // Id 0 is the start, which no push led to, so the walk back ends there.
            for (auto id = static_cast<std::uint32_t>(solved); id != 0; id = search.StepOf(id).parent) {
                pushes.push_back(search.StepOf(id));
            }
            std::reverse(pushes.begin(), pushes.end());
            result.found = true;
            result.pushOptimal = pass.weight == 1;
            result.lurd = SpellOut(graph, pushes);
            result.pushes = static_cast<int>(pushes.size());
            result.moves = static_cast<int>(result.lurd.size());
            // Drops the limit message an earlier pass may have left.
            result.reason.clear();
            return result;
        }
        // Weights change only the order of the search, not which states it can reach, so another
        // pass would find nothing either.
        if (search.exhausted()) {
            return result;
        }
    }
    return result;
}

}  // namespace bp::leveltools
