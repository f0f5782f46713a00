// Best-first search over push positions. A position is the sorted ball cells
// plus the keeper: the area it can walk to when only pushes count, its exact
// cell when moves count too. The estimate is the matching bound with the
// keeper's side of each ball counted, which never overestimates, so the first
// solved position taken from the open list needs the fewest pushes. Pushes
// that leave a ball where no hole can be reached from the keeper's side, and
// balls frozen off a hole, end a branch.
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "solver/Deadlocks.h"
#include "solver/KeeperArea.h"
#include "solver/Matching.h"
#include "solver/PushGraph.h"
#include "solver/PushRules.h"
#include "solver/StateTable.h"
#include "solver/WorkBudget.h"

namespace bp::solver {
namespace {

using Clock = WorkBudget::Clock;

// The start keeper on the last row marks its area specially: the game lets the
// keeper leave that row but never step back onto it, so its area is not shared.
constexpr std::uint16_t kStartOnLastRow = 0x8000;

struct PushStep {
    int ballFrom;
    int direction;
};

// A node counts pushes and the estimate in 16 bits. A position that would need
// more stops the search: its answer would not fit, and wrapping around would
// turn a far position into a solved one.
constexpr int kMostNodePushes = std::numeric_limits<std::uint16_t>::max();

enum class Mode {
    Pushes,           // positions keyed by the keeper's area; cost = pushes
    PushesThenMoves,  // keyed by the keeper's cell; cost = pushes, then moves
};

enum class Outcome { Solved, Exhausted, OutOfBudget, Cancelled, TooFar };

class Search {
  public:
    // `weight` > 1 trades the proof of the fewest pushes for speed; `pushBound`
    // (when >= 0) drops every position that cannot be solved within it.
    Search(const PushGraph& graph, Mode mode, int weight, int pushBound, const WorkBudget& budget,
           std::size_t maxStates)
        : graph_(graph),
          puzzle_(graph.puzzle()),
          mode_(mode),
          weight_(weight),
          pushBound_(pushBound),
          budget_(budget),
          maxStates_(maxStates),
          ballCount_(puzzle_.balls.size()),
          everyBallToAHole_(static_cast<int>(ballCount_) == puzzle_.HoleCount()),
          table_(ballCount_ + 1),
          bound_(graph, &budget_),
          freeze_(graph),
          ball_(kCellCount, 0),
          mark_(kCellCount, 0),
          distance_(kCellCount, 0),
          keeperArea_(graph) {}

    Outcome Run() {
        std::vector<std::uint16_t> start(ballCount_ + 1);
        for (std::size_t i = 0; i < ballCount_; ++i) {
            start[i + 1] = static_cast<std::uint16_t>(puzzle_.balls[i]);
        }
        LoadBalls(start.data());
        if (everyBallToAHole_ && std::any_of(puzzle_.balls.begin(), puzzle_.balls.end(), [&](int cell) {
                return graph_.IsDead(cell) && !graph_.IsHole(cell);
            })) {
            return Outcome::Exhausted;
        }
        const int estimate = bound_.Of(puzzle_.balls.data(), static_cast<int>(ballCount_), puzzle_.keeper);
        if (estimate == kStopped) {
            return Stopped();
        }
        if (estimate >= kUnreachable || (pushBound_ >= 0 && estimate > pushBound_)) {
            return Outcome::Exhausted;
        }
        if (estimate > kMostNodePushes) {
            return Outcome::TooFar;
        }
        if (mode_ == Mode::Pushes) {
            const int area =
                FloodKeeper(graph_, puzzle_.keeper, ball_, ballStamp_, mark_, ++markStamp_, queue_);
            start[0] = CellY(puzzle_.keeper) == puzzle_.height
                           ? static_cast<std::uint16_t>(puzzle_.keeper | kStartOnLastRow)
                           : static_cast<std::uint16_t>(area);
        } else {
            start[0] = static_cast<std::uint16_t>(puzzle_.keeper);
        }
        table_.Insert(start.data());
        nodes_.push_back({0, 0, 0, 0, 0, static_cast<std::uint16_t>(estimate), 0});
        Enqueue(0);
        std::uint32_t id = 0;
        while (PopNext(id)) {
            if (budget_.Spend(1)) {
                return Stopped();
            }
            if (mode_ == Mode::PushesThenMoves && nodes_[id].estimate == 0) {
                solved_ = id;
                return Outcome::Solved;
            }
            nodes_[id].closed = 1;
            if (Expand(id)) {
                return Outcome::Solved;
            }
            if (stop_ != Outcome::Exhausted) {
                return stop_;
            }
            if (table_.size() >= maxStates_) {
                return Outcome::OutOfBudget;
            }
        }
        return Outcome::Exhausted;
    }

    std::size_t statesSeen() const { return table_.size(); }

    std::vector<PushStep> Line() const {
        std::vector<PushStep> pushes;
        for (std::uint32_t id = solved_; id != 0; id = nodes_[id].parent) {
            pushes.push_back({nodes_[id].ballFrom, nodes_[id].direction});
        }
        std::reverse(pushes.begin(), pushes.end());
        return pushes;
    }

  private:
    struct Node {
        std::uint32_t parent;
        std::uint16_t ballFrom;
        std::uint8_t direction;
        std::uint8_t closed;
        std::uint16_t pushes;
        std::uint16_t estimate;
        std::uint32_t moves;
    };

    Outcome Stopped() const {
        return budget_.stopped() == WorkBudget::Stop::Cancelled ? Outcome::Cancelled : Outcome::OutOfBudget;
    }

    int Priority(const Node& node) const { return node.pushes + weight_ * node.estimate; }
    std::uint64_t MovesKey(const Node& node) const {
        return (static_cast<std::uint64_t>(node.pushes + node.estimate) << 32) | node.moves;
    }

    void LoadBalls(const std::uint16_t* state) {
        ++ballStamp_;
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            ball_[state[i]] = ballStamp_;
        }
    }
    bool IsBall(int cell) const { return ball_[static_cast<std::size_t>(cell)] == ballStamp_; }
    bool Reached(int cell, std::uint32_t stamp) const {
        return mode_ == Mode::Pushes ? keeperArea_.Contains(cell)
                                     : mark_[static_cast<std::size_t>(cell)] == stamp;
    }

    // Where the keeper can walk, and in moves mode how many steps each cell takes.
    void Reach(int keeper) {
        const std::uint32_t stamp = ++markStamp_;
        if (mode_ == Mode::Pushes) {
            // The area is kept so that each push names the next one from it; finding the cells that cut
            // it costs about one more walk.
            keeperArea_.Walk(keeper, ball_, ballStamp_);
            budget_.Spend(2 * keeperArea_.Size());
            return;
        }
        queue_.assign(1, keeper);
        mark_[static_cast<std::size_t>(keeper)] = stamp;
        distance_[static_cast<std::size_t>(keeper)] = 0;
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int cell = queue_[head];
            for (int d = 0; d < 4; ++d) {
                const int next = graph_.StepTo(cell, d);
                if (next < 0 || mark_[static_cast<std::size_t>(next)] == stamp || IsBall(next)) {
                    continue;
                }
                mark_[static_cast<std::size_t>(next)] = stamp;
                distance_[static_cast<std::size_t>(next)] = distance_[static_cast<std::size_t>(cell)] + 1;
                queue_.push_back(next);
            }
        }
        budget_.Spend(queue_.size());
    }

    // Returns true when a push solved the position; stop_ tells when the work
    // had to end before every push was tried.
    bool Expand(std::uint32_t id) {
        const std::vector<std::uint16_t> state(table_.At(id), table_.At(id) + ballCount_ + 1);
        LoadBalls(state.data());
        const int keeper = state[0] & kStartOnLastRow ? state[0] & ~kStartOnLastRow : state[0];
        Reach(keeper);
        const std::uint32_t reached = markStamp_;
        std::vector<std::uint16_t> next(ballCount_ + 1);
        for (std::size_t i = 1; i <= ballCount_; ++i) {
            const int from = state[i];
            for (int d = 0; d < 4; ++d) {
                const int stand = from - Offset(kDirections[d]);
                if (stand < 0 || !Reached(stand, reached) || graph_.StepTo(stand, d) != from ||
                    !graph_.PushAllowed(stand, d)) {
                    continue;
                }
                const int to = graph_.StepTo(from, d);
                // After the push the keeper stands behind the ball: no hole
                // reachable from the sides it can walk to there means dead.
                if (to < 0 || IsBall(to) ||
                    (everyBallToAHole_ &&
                     graph_.PushesToHole(to, graph_.SidesAfterPush(to, d)) >= kUnreachable)) {
                    continue;
                }
                if (budget_.Spend(ballCount_)) {
                    stop_ = Stopped();
                    return false;
                }
                const int walk =
                    mode_ == Mode::PushesThenMoves ? distance_[static_cast<std::size_t>(stand)] : 0;
                const bool solved = TryPush(id, state, i, d, to, walk, next);
                LoadBalls(state.data());
                if (solved) {
                    return true;
                }
                if (stop_ != Outcome::Exhausted) {
                    return false;
                }
            }
        }
        return false;
    }

    // Returns true when the push solves the position (fewest-pushes mode only).
    bool TryPush(std::uint32_t parent, const std::vector<std::uint16_t>& state, std::size_t index, int d,
                 int to, int walk, std::vector<std::uint16_t>& next) {
        const int from = state[index];
        std::copy(state.begin(), state.end(), next.begin());
        next[index] = static_cast<std::uint16_t>(to);
        std::sort(next.begin() + 1, next.end());
        LoadBalls(next.data());
        if (everyBallToAHole_ && freeze_.FrozenOffHole([this](int cell) { return IsBall(cell); }, to)) {
            return false;
        }
        ballList_.assign(next.begin() + 1, next.end());
        const int estimate = bound_.Of(ballList_.data(), static_cast<int>(ballCount_), from);
        if (estimate == kStopped) {
            stop_ = Stopped();
            return false;
        }
        const int pushes = nodes_[parent].pushes + 1;
        if (estimate >= kUnreachable || (pushBound_ >= 0 && pushes + estimate > pushBound_)) {
            return false;
        }
        if (pushes > kMostNodePushes || estimate > kMostNodePushes) {
            stop_ = Outcome::TooFar;
            return false;
        }
        if (mode_ == Mode::Pushes) {
            next[0] =
                static_cast<std::uint16_t>(keeperArea_.SmallestAfter(to, from, from, ball_, ballStamp_));
        } else {
            next[0] = static_cast<std::uint16_t>(from);
        }
        // pushes and moves fit their fields: at most kMostNodePushes pushes,
        // each after a walk shorter than kCellCount steps.
        const Node candidate{parent,
                             static_cast<std::uint16_t>(from),
                             static_cast<std::uint8_t>(d),
                             0,
                             static_cast<std::uint16_t>(pushes),
                             static_cast<std::uint16_t>(estimate),
                             nodes_[parent].moves + static_cast<std::uint32_t>(walk) + 1};
        const auto [id, isNew] = table_.Insert(next.data());
        if (isNew) {
            nodes_.push_back(candidate);
        } else if (Better(candidate, nodes_[id])) {
            nodes_[id] = candidate;  // a shorter way to a known position: open it again
        } else {
            return false;
        }
        if (mode_ == Mode::Pushes && estimate == 0) {
            solved_ = id;
            return true;
        }
        Enqueue(id);
        return false;
    }

    bool Better(const Node& a, const Node& b) const {
        if (mode_ == Mode::Pushes) {
            return a.pushes < b.pushes;
        }
        return a.pushes < b.pushes || (a.pushes == b.pushes && a.moves < b.moves);
    }

    void Enqueue(std::uint32_t id) {
        if (mode_ == Mode::PushesThenMoves) {
            heap_.emplace(MovesKey(nodes_[id]), id);
            return;
        }
        const auto bucket = static_cast<std::size_t>(Priority(nodes_[id]));
        if (bucket >= buckets_.size()) {
            buckets_.resize(bucket + 1);
        }
        buckets_[bucket].push_back(id);
        lowest_ = std::min(lowest_, bucket);
    }

    // Entries left behind by a later, better way to the same position are skipped.
    bool PopNext(std::uint32_t& id) {
        if (mode_ == Mode::PushesThenMoves) {
            while (!heap_.empty()) {
                const auto [key, top] = heap_.top();
                heap_.pop();
                if (!nodes_[top].closed && key == MovesKey(nodes_[top])) {
                    id = top;
                    return true;
                }
            }
            return false;
        }
        for (;;) {
            while (lowest_ < buckets_.size() && buckets_[lowest_].empty()) {
                ++lowest_;
            }
            if (lowest_ >= buckets_.size()) {
                return false;
            }
            const std::uint32_t top = buckets_[lowest_].back();
            buckets_[lowest_].pop_back();
            if (!nodes_[top].closed && static_cast<std::size_t>(Priority(nodes_[top])) == lowest_) {
                id = top;
                return true;
            }
        }
    }

    const PushGraph& graph_;
    const Puzzle& puzzle_;
    Mode mode_;
    int weight_;
    int pushBound_;
    WorkBudget budget_;
    std::size_t maxStates_;
    Outcome stop_ = Outcome::Exhausted;  // why the search must end early, Exhausted while it need not
    std::size_t ballCount_;
    bool everyBallToAHole_;
    StateTable table_;
    MatchingBound bound_;
    FreezeCheck freeze_;
    std::vector<Node> nodes_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::size_t lowest_ = 0;
    std::priority_queue<std::pair<std::uint64_t, std::uint32_t>,
                        std::vector<std::pair<std::uint64_t, std::uint32_t>>, std::greater<>>
        heap_;
    std::uint32_t solved_ = 0;
    std::vector<std::uint32_t> ball_;
    std::vector<std::uint32_t> mark_;
    std::vector<int> distance_;
    KeeperArea keeperArea_;  // the area of the position being expanded, which names the next ones
    std::uint32_t ballStamp_ = 0;
    std::uint32_t markStamp_ = 0;
    std::vector<int> queue_;
    std::vector<int> ballList_;
};

// Shortest keeper walk from `from` to `to` around the balls, as LURD letters.
bool AppendWalk(const PushGraph& graph, const std::vector<std::uint8_t>& ball, int from, int to,
                std::string& out) {
    std::vector<int> cameBy(kCellCount, -1);
    std::vector<int> queue{from};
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
    for (int cell = to; cell != from;) {
        const int d = cameBy[static_cast<std::size_t>(cell)];
        walk += kernel::MoveLetter(kDirections[d], false);
        cell -= Offset(kDirections[d]);
    }
    out.append(walk.rbegin(), walk.rend());
    return true;
}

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
        AppendWalk(graph, ball, keeper, push.ballFrom - offset, lurd);
        lurd += kernel::MoveLetter(kDirections[push.direction], true);
        ball[static_cast<std::size_t>(push.ballFrom)] = 0;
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
        if (next >= 0 && !ball[static_cast<std::size_t>(next)]) {
            result.lurd = std::string(1, kernel::MoveLetter(kDirections[d], false));
            result.found = true;
        }
    }
    for (int d = 0; d < 4 && !result.found && puzzle.HoleCount() == 0; ++d) {
        const int next = graph.StepTo(puzzle.keeper, d);
        const int target = next >= 0 ? graph.StepTo(next, d) : -1;
        if (next >= 0 && ball[static_cast<std::size_t>(next)] && target >= 0 &&
            !ball[static_cast<std::size_t>(target)] && graph.PushAllowed(puzzle.keeper, d)) {
            result.lurd = std::string(1, kernel::MoveLetter(kDirections[d], true));
            result.pushes = 1;
            result.found = true;
        }
    }
    result.moves = static_cast<int>(result.lurd.size());
    result.pushOptimal = result.movesOptimal = result.found;
    result.status = result.found ? SolveStatus::Solved : SolveStatus::Unsolvable;
    if (!result.found) {
        result.reason = "the level starts solved but the keeper cannot make a move that keeps it so";
    }
    return result;
}

const char* ReasonOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Exhausted:
            return "every reachable position was tried";
        case Outcome::Cancelled:
            return "cancelled";
        case Outcome::TooFar:
            return "the position needs more pushes than the solver can count";
        default:
            return "time or state limit reached";
    }
}

// The most positions a search keeps: they are numbered in 32 bits.
constexpr std::size_t kMostStates = std::numeric_limits<std::uint32_t>::max() - 1;
// A longer budget than this is taken as this (a year): the deadline must fit the clock.
constexpr double kLongestSeconds = 365.0 * 24 * 3600;

class Solving {
  public:
    Solving(const Puzzle& puzzle, const SolverLimits& limits, Clock::time_point deadline)
        : graph_(puzzle), limits_(limits), deadline_(deadline) {
        limits_.maxStates = std::min(limits_.maxStates, kMostStates);
    }

    SolveResult Run() {
        const Puzzle& puzzle = graph_.puzzle();
        if (static_cast<int>(puzzle.balls.size()) < puzzle.HoleCount()) {
            result_.status = SolveStatus::Unsolvable;
            result_.reason = "fewer balls than holes";
            return result_;
        }
        if (puzzle.IsSolved(puzzle.balls)) {
            return SolveWithOneMove(graph_);
        }
        return RunWith(limits_.knownPushes);
    }

  private:
    SolveResult RunWith(int knownPushes) {
        int fewestPushes = knownPushes;
        if (fewestPushes < 0) {
            // Proving the fewest pushes leaves time for the fewest moves.
            const Outcome proof = RunPass(Mode::Pushes, 1, -1, limits_.fewestMoves ? 0.5 : 1.0);
            if (proof == Outcome::Exhausted) {
                result_.status = SolveStatus::Unsolvable;
                return result_;
            }
            if (proof != Outcome::Solved) {
                if (proof == Outcome::OutOfBudget) {
                    RunPass(Mode::Pushes, 3, -1, 1.0);  // any line at all is worth having
                }
                return result_;
            }
            result_.pushOptimal = true;
            fewestPushes = result_.pushes;
        }
        if (limits_.fewestMoves) {
            SolveResult proven = result_;
            // With the pushes known, part of the budget stays for a line with
            // those pushes should the fewest moves take too long.
            const double share = proven.found ? 1.0 : 0.7;
            const Outcome moves = RunPass(Mode::PushesThenMoves, 1, fewestPushes, share);
            if (moves == Outcome::Solved) {
                result_.pushOptimal = result_.movesOptimal = true;
            } else if (proven.found) {
                proven.statesSeen = result_.statesSeen;
                result_ = proven;
            } else if (moves == Outcome::Exhausted) {
                return ProveAfresh();
            } else if (moves == Outcome::OutOfBudget) {
                RunPass(Mode::Pushes, 1, fewestPushes, 1.0);
                result_.pushOptimal = result_.found;
            }
        } else if (knownPushes >= 0) {
            if (RunPass(Mode::Pushes, 1, fewestPushes, 1.0) == Outcome::Exhausted) {
                return ProveAfresh();
            }
            result_.pushOptimal = result_.found;
        }
        return result_;
    }

    // The caller's count of pushes was wrong: prove it afresh, on what is
    // left of the same time and positions.
    SolveResult ProveAfresh() {
        const std::size_t seen = result_.statesSeen;
        result_ = SolveResult{};
        result_.statesSeen = seen;
        return RunWith(-1);
    }

    Outcome RunPass(Mode mode, int weight, int pushBound, double shareOfWhatIsLeft) {
        const Clock::time_point now = Clock::now();
        const Clock::duration left = std::max(deadline_ - now, Clock::duration::zero());
        const std::size_t statesLeft =
            limits_.maxStates > result_.statesSeen ? limits_.maxStates - result_.statesSeen : 0;
        const WorkBudget budget(now + std::chrono::duration_cast<Clock::duration>(left * shareOfWhatIsLeft),
                                limits_.cancel);
        Search search(graph_, mode, weight, pushBound, budget,
                      static_cast<std::size_t>(static_cast<double>(statesLeft) * shareOfWhatIsLeft));
        const Outcome outcome = search.Run();
        result_.statesSeen += search.statesSeen();
        if (outcome == Outcome::Solved) {
            const std::vector<PushStep> line = search.Line();
            result_.status = SolveStatus::Solved;
            result_.found = true;
            result_.lurd = SpellOut(graph_, line);
            result_.pushes = static_cast<int>(line.size());
            result_.moves = static_cast<int>(result_.lurd.size());
            result_.reason.clear();
        } else {
            result_.reason = ReasonOf(outcome);
        }
        return outcome;
    }

    PushGraph graph_;
    SolverLimits limits_;
    Clock::time_point deadline_;
    SolveResult result_;
};

bool InsideBoard(const Puzzle& puzzle, int cell) {
    return cell >= 0 && cell < kCellCount && CellX(cell) >= 1 && CellX(cell) <= puzzle.width &&
           CellY(cell) >= 1 && CellY(cell) <= puzzle.height;
}

// What makes the position one the solver cannot take, or empty when it can.
std::string InputProblem(const Puzzle& puzzle) {
    if (puzzle.width < 1 || puzzle.width > kMaxBoardSide || puzzle.height < 1 ||
        puzzle.height > kMaxBoardSide) {
        return "the board is " + std::to_string(puzzle.width) + " x " + std::to_string(puzzle.height) +
               " cells; from 1 to " + std::to_string(kMaxBoardSide) + " a side are allowed";
    }
    if (puzzle.floor.size() != static_cast<std::size_t>(kCellCount) ||
        puzzle.hole.size() != static_cast<std::size_t>(kCellCount)) {
        return "the floor and hole tables do not have one entry per cell";
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        if (puzzle.floor[at] > 1 || puzzle.hole[at] > 1) {
            return "a floor or hole entry is neither 0 nor 1";
        }
        if ((puzzle.floor[at] || puzzle.hole[at]) && !InsideBoard(puzzle, cell)) {
            return "floor or a hole outside the board";
        }
    }
    if (!InsideBoard(puzzle, puzzle.keeper) || !puzzle.floor[static_cast<std::size_t>(puzzle.keeper)]) {
        return "the keeper is not on the board's floor";
    }
    for (std::size_t i = 0; i < puzzle.balls.size(); ++i) {
        const int ball = puzzle.balls[i];
        if (!InsideBoard(puzzle, ball) || !puzzle.floor[static_cast<std::size_t>(ball)]) {
            return "a ball is not on the board's floor";
        }
        if (i > 0 && ball <= puzzle.balls[i - 1]) {
            return "the balls are not listed once each in cell order";
        }
        if (ball == puzzle.keeper) {
            return "a ball stands on the keeper";
        }
    }
    return {};
}

}  // namespace

SolveResult Solve(const Puzzle& puzzle, const SolverLimits& limits) {
    const Clock::time_point start = Clock::now();
    SolveResult result;
    result.reason = InputProblem(puzzle);
    if (!result.reason.empty()) {
        result.status = SolveStatus::BadInput;
        return result;
    }
    if (limits.cancel != nullptr && limits.cancel->load()) {
        result.reason = ReasonOf(Outcome::Cancelled);
        return result;
    }
    // One deadline for the whole solve, whatever passes it takes.
    const double seconds = limits.seconds > 0 ? std::min(limits.seconds, kLongestSeconds) : 0.0;
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    return Solving(puzzle, limits, start + budget).Run();
}

}  // namespace bp::solver
