// Following the line push by push, and proving each other push on offer a dead end or not.
#include "generator/HiddenTraps.h"

#include <algorithm>
#include <map>
#include <set>

#include "solver/Solver.h"

namespace bp::generator {
namespace {

// The positions the line passes through just before each of its pushes, with the ball it pushes.
struct LineStop {
    Position position;
    int pushedBall;  // cell
};

std::vector<LineStop> StopsOf(const Puzzle& puzzle, const std::string& lurd) {
    std::vector<LineStop> stops;
    Position position{puzzle.balls, puzzle.keeper};
    ReplayLurd(puzzle, lurd, [&](int keeper, int ballFrom, int ballTo) {
        if (ballFrom >= 0) {
            Position before = position;
            before.keeper = keeper - (ballTo - ballFrom);
            stops.push_back({before, ballFrom});
            std::replace(position.balls.begin(), position.balls.end(), ballFrom, ballTo);
            std::sort(position.balls.begin(), position.balls.end());
        }
        position.keeper = keeper;
    });
    return stops;
}

}  // namespace

TrapCount CountHiddenTraps(PositionSpace& space, const Position& start, const std::string& lurd,
                           std::size_t solverStates) {
    const PushGraph& graph = space.graph();
    Puzzle puzzle = graph.puzzle();
    puzzle.balls = start.balls;
    puzzle.keeper = start.keeper;
    TrapCount count;
    count.trapsByBall.assign(start.balls.size(), 0);
    // Which start ball stands on each cell, followed along the line.
    std::map<int, std::size_t> identity;
    for (std::size_t i = 0; i < start.balls.size(); ++i) {
        identity[start.balls[i]] = i;
    }
    std::set<std::vector<std::uint16_t>> judged;
    const std::vector<LineStop> stops = StopsOf(puzzle, lurd);
    for (std::size_t s = 0; s < stops.size(); ++s) {
        const LineStop& stop = stops[s];
        const std::vector<OfferedPush> offered = space.Offered(stop.position, true);
        for (const OfferedPush& push : offered) {
            const Position after = PositionSpace::Apply(stop.position, push);
            if (space.Freezes(after, push.to)) {
                continue;  // an obvious mistake, not a hidden one
            }
            if (!judged.insert(space.Key(after)).second) {
                continue;
            }
            Puzzle probe = graph.puzzle();
            probe.balls = after.balls;
            probe.keeper = after.keeper;
            SolverLimits limits;
            limits.fewestMoves = false;
            limits.maxStates = solverStates;
            limits.seconds = 60;
            const SolveResult result = Solve(probe, limits);
            if (result.status == SolveStatus::Unknown) {
                ++count.undecided;
            }
            if (result.status != SolveStatus::Unsolvable) {
                continue;
            }
            ++count.traps;
            ++count.trapsByBall[identity[push.ball]];
            if (count.firstTrapPush < 0) {
                count.firstTrapPush = static_cast<int>(s);
            }
        }
        // The line's own push moves one ball on: its identity goes with it.
        const std::size_t moved = identity[stop.pushedBall];
        identity.erase(stop.pushedBall);
        const Position next = s + 1 < stops.size() ? stops[s + 1].position : Position{};
        for (int cell : next.balls) {
            if (!identity.count(cell)) {
                identity[cell] = moved;
            }
        }
    }
    return count;
}

}  // namespace bp::generator
