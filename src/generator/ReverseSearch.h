// The generator's backward search: starting from every ball in a hole, the
// keeper pulls balls away breadth first. A position first met after n pulls
// needs exactly n pushes to solve, and the chain of pulls back to the solved
// position, played forwards, is a line with that many pushes.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/PushGraph.h"
#include "generator/Random.h"

namespace bp::generator {

using namespace bp::solver;

struct Push {
    int from;  // the ball's cell before the push
    int to;
};

struct StartCandidate {
    std::vector<int> balls;  // sorted cells, none of them in a hole
    int keeper = -1;
    int pushes = 0;      // fewest pushes that solve it (exact)
    int lowerBound = 0;  // matching of lone-ball push distances
    std::vector<Push> line;  // one line with the fewest pushes
};

struct BackwardSearchResult {
    std::vector<StartCandidate> candidates;  // best first by the caller's measure
    std::size_t positions = 0;
    bool complete = false;  // every position was reached within the budget
};

// Ranks a start by how much it should interest a player; larger is better.
using StartScore = double (*)(const StartCandidate& candidate, int ballCount);

// `graph` gives the room and the holes; one ball is placed per hole. Returns up
// to `keep` starts, every ball out of the holes, ranked by `score`.
BackwardSearchResult FindStarts(const PushGraph& graph, std::size_t maxPositions, std::size_t keep, StartScore score,
                                Random& random);

}  // namespace bp::generator
