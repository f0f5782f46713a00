// The Hungarian method with potentials, for small square or wide tables.
#include "solver/Matching.h"

#include <algorithm>
#include <limits>

namespace bp::solver {

// Builds a lower bound in two stages: MatchingBound::Of fills a table with holes as rows and balls
// as columns, then Assignment::Solve matches the rows one by one, rerouting earlier matches where
// that is cheaper. Both draw on the same budget, and kStopped passes straight through to the
// caller, who must not take it for a cost.
int Assignment::Solve(const std::vector<int>& cost, int rows, int columns, WorkBudget* budget) {
    constexpr long long kInfinity = std::numeric_limits<long long>::max() / 4;
    const auto n = static_cast<std::size_t>(rows);
    const auto m = static_cast<std::size_t>(columns);
    // An unreachable entry costs more than any assignment of reachable ones
    // could, and so little that no sum of potentials overflows: at most
    // rows x (largest cost + 1) + 1, about 10^12 for the largest board.
    long long largest = 0;
    for (std::size_t i = 0; i < n * m; ++i) {
        if (cost[i] < kUnreachable) {
            largest = std::max<long long>(largest, cost[i]);
        }
    }
    // With 2 rows and a largest cost of 5 this is 13, while two reachable entries cost at most 10,
    // so one unreachable entry outweighs them.
    const long long penalty = (largest + 1) * static_cast<long long>(rows) + 1;
    rowPotential_.assign(n + 1, 0);
    columnPotential_.assign(m + 1, 0);
    columnRow_.assign(m + 1, 0);  // row matched to each column, 0 = none; column 0 is the entry point
    way_.assign(m + 1, 0);
    auto at = [&](std::size_t row, std::size_t column) -> long long {
        const int c = cost[(row - 1) * m + (column - 1)];
        return c >= kUnreachable ? penalty : c;
    };
    for (std::size_t row = 1; row <= n; ++row) {
        // The new row enters through column 0, and the search ends at the first column that has no
        // row.
        columnRow_[0] = static_cast<int>(row);
        std::size_t column = 0;
        minSlack_.assign(m + 1, kInfinity);
        used_.assign(m + 1, 0);
        do {
            // Each round reads a row of the table: on a crowded board a whole
            // assignment is long enough to need the budget looked at inside it.
            if (budget != nullptr && budget->Spend(m)) {
                return kStopped;
            }
            used_[column] = 1;
            const auto current = static_cast<std::size_t>(columnRow_[column]);
            long long delta = kInfinity;
            std::size_t next = 0;
            for (std::size_t j = 1; j <= m; ++j) {
                if (used_[j]) {
                    continue;
                }
                const long long slack = at(current, j) - rowPotential_[current] - columnPotential_[j];
                if (slack < minSlack_[j]) {
                    minSlack_[j] = slack;
                    way_[j] = static_cast<int>(column);
                }
                if (minSlack_[j] < delta) {
                    delta = minSlack_[j];
                    next = j;
                }
            }
            // Shifting by delta brings column `next` to zero slack while the matched pairs among
            // used columns keep theirs, so no earlier match becomes too dear.
            for (std::size_t j = 0; j <= m; ++j) {
                if (used_[j]) {
                    rowPotential_[static_cast<std::size_t>(columnRow_[j])] += delta;
                    columnPotential_[j] -= delta;
                } else {
                    minSlack_[j] -= delta;
                }
            }
            column = next;
        } while (columnRow_[column] != 0);
        // Follows way_ back to column 0, moving each row one column along the path; the new row
        // gets a place and no earlier row loses its own.
        do {
            const auto previous = static_cast<std::size_t>(way_[column]);
            columnRow_[column] = columnRow_[previous];
            column = previous;
        } while (column != 0);
    }
    long long total = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        if (columnRow_[j] != 0) {
            const long long c = at(static_cast<std::size_t>(columnRow_[j]), j);
            // Even the cheapest assignment needs an unreachable entry, so none avoids them.
            if (c >= penalty) {
                return kUnreachable;
            }
            total += c;
        }
    }
    // Capped so that a large but possible total is not mistaken for kUnreachable.
    return static_cast<int>(std::min<long long>(total, kUnreachable - 1));
}

int MatchingBound::Of(const int* balls, int ballCount, int keeper) {
    const std::vector<int>& holes = graph_.Holes();
    const int holeCount = static_cast<int>(holes.size());
    if (holeCount == 0) {
        return 0;
    }
    // Past this point rows <= columns holds, as Solve requires; surplus balls simply stay
    // unmatched.
    if (ballCount < holeCount) {
        return kUnreachable;
    }
    sides_.resize(static_cast<std::size_t>(ballCount));
    for (int b = 0; b < ballCount; ++b) {
        sides_[static_cast<std::size_t>(b)] =
            keeper < 0 ? PushGraph::kAnySide : graph_.KeeperSides(balls[b], keeper);
    }
    cost_.resize(static_cast<std::size_t>(holeCount * ballCount));
    for (int h = 0; h < holeCount; ++h) {
        bool reachable = false;
        for (int b = 0; b < ballCount; ++b) {
            const int c = graph_.PushesToHoleOf(static_cast<std::size_t>(h), balls[b],
                                                sides_[static_cast<std::size_t>(b)]);
            cost_[static_cast<std::size_t>(h * ballCount + b)] = c;
            reachable = reachable || c < kUnreachable;
        }
        // One hole without a ball settles the answer before any matching work.
        if (!reachable) {
            return kUnreachable;
        }
    }
    // Pays for filling the table; Solve charges its own rounds separately.
    if (budget_ != nullptr && budget_->Spend(cost_.size())) {
        return kStopped;
    }
    return assignment_.Solve(cost_, holeCount, ballCount, budget_);
}

}  // namespace bp::solver
