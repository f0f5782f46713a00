// Lower bound on the pushes a position still needs: every hole gets its own
// ball, and the cheapest such assignment of lone-ball push distances is the
// least the balls can do even if they never got in each other's way.
#pragma once

#include <vector>

#include "solver/PushGraph.h"
#include "solver/WorkBudget.h"

namespace bp::solver {

// Returned instead of a cost when the work budget ran out or the caller cancelled.
inline constexpr int kStopped = -1;

// Minimum-cost assignment of rows to distinct columns (rows <= columns) of a
// row-major table of costs from 0; kUnreachable entries are never chosen.
// Returns kUnreachable when no assignment avoids them; a total beyond
// kUnreachable saturates just below it. With a budget, the work is counted
// against it and kStopped comes back once it runs out.
class Assignment {
  public:
    int Solve(const std::vector<int>& cost, int rows, int columns, WorkBudget* budget = nullptr);

  private:
    std::vector<long long> rowPotential_, columnPotential_, minSlack_;
    std::vector<int> columnRow_, way_;
    std::vector<char> used_;
};

// The matching bound of a whole position: `balls` are ball cells; every hole
// must take a distinct ball. kUnreachable when some hole can get no ball.
class MatchingBound {
  public:
    explicit MatchingBound(const PushGraph& graph, WorkBudget* budget = nullptr)
        : graph_(graph), budget_(budget) {}
    // With the keeper on `keeper`: each ball starts from the sides the keeper
    // can walk to with that ball alone on the board (other balls can be moved
    // out of its way, so they do not count).
    int Of(const int* balls, int ballCount, int keeper);
    // With the keeper on whichever side of each ball suits it best.
    int Of(const int* balls, int ballCount) { return Of(balls, ballCount, -1); }

  private:
    const PushGraph& graph_;
    WorkBudget* budget_;
    Assignment assignment_;
    std::vector<int> cost_;
    std::vector<unsigned> sides_;
};

}  // namespace bp::solver
