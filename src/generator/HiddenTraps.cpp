// Following the line push by push, and proving each other push on offer a dead end or not.
#include "generator/HiddenTraps.h"

#include <algorithm>
#include <set>

#include "solver/Solver.h"

namespace bp::generator {
namespace {

// The positions the line passes through just before each of its pushes.
std::vector<Position> StopsOf(const Puzzle& puzzle, const std::string& lurd) {
    // The replay calls back once per step, and a step that moves no ball has a negative ballFrom,
    // so walking only updates the keeper.
    std::vector<Position> stops;
    Position position{puzzle.balls, puzzle.keeper};
    ReplayLurd(puzzle, lurd, [&](int keeper, int ballFrom, int ballTo) {
        if (ballFrom >= 0) {
            Position before = position;
            // The callback gives the keeper's cell after the step. Taking off the ball's own
            // offset puts the keeper back behind the ball: a push from 50 to 51 ends with the
            // keeper on 50, so it stood on 49.
            before.keeper = keeper - (ballTo - ballFrom);
            stops.push_back(before);
            // The stop is stored before the ball moves. Sorting again keeps the list in cell order
            // when a ball passes another's number.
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
    std::set<std::vector<std::uint16_t>> judged;
    const std::vector<Position> stops = StopsOf(puzzle, lurd);
    for (std::size_t s = 0; s < stops.size(); ++s) {
        const std::vector<OfferedPush> offered = space.Offered(stops[s], true);
        for (const OfferedPush& push : offered) {
            const Position after = PositionSpace::Apply(stops[s], push);
            if (space.Freezes(after, push.to)) {
                continue;  // an obvious mistake, not a hidden one
            }
            // Two stops or pushes can lead to the same key; it is solved and counted once, at the
            // earliest stop that offers it.
            if (!judged.insert(space.Key(after)).second) {
                continue;
            }
            Puzzle probe = graph.puzzle();
            probe.balls = after.balls;
            probe.keeper = after.keeper;
            SolverLimits limits;
            // Only whether the position can be solved matters here, not how short its walks are.
            limits.fewestMoves = false;
            limits.maxStates = solverStates;
            limits.seconds = 60;
            const SolveResult result = Solve(probe, limits);
            if (result.status == SolveStatus::Unknown) {
                ++count.undecided;
            }
            // A push the solver gave up on was counted as undecided above and is not taken for a
            // trap.
            if (result.status != SolveStatus::Unsolvable) {
                continue;
            }
            ++count.traps;
            if (count.firstTrapPush < 0) {
                // Stop s comes just before push s + 1, so a trap first met at stops[4] has 4
                // pushes before it.
                count.firstTrapPush = static_cast<int>(s);
            }
        }
    }
    return count;
}

}  // namespace bp::generator
