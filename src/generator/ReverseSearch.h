// The generator's backward search: starting from every ball in a hole, the
// keeper pulls balls away breadth first. A position first met after n pulls
// needs exactly n pushes to solve, and the chain of pulls back to the solved
// position, played forwards, is a line with that many pushes.
#pragma once

#include <cstddef>
#include <vector>

#include "generator/Random.h"
#include "solver/PushGraph.h"

namespace bp::generator {

using namespace bp::solver;

struct Push {
    int from;  // the ball's cell before the push
    int to;
};

struct StartCandidate {
    std::vector<int> balls;  // sorted cells, none of them in a hole
    int keeper = -1;
    int pushes = 0;  // fewest pushes that solve it (exact), or at most that many from a narrowed search
    bool pushesExact = true;
    int lowerBound = 0;      // matching of lone-ball push distances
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
// to `keep` starts, every ball out of the holes, ranked by `score`. With `perDepth` set, the search keeps
// no more than that many positions per number of pulls: it reaches deeper within a small budget, but a
// position's pulls are then only an upper bound of its fewest pushes, for the forward solver to prove.
// The positions per number of pulls a narrowed search of `maxPositions` keeps: about forty pulls deep.
inline std::size_t NarrowedPerDepth(std::size_t maxPositions) {
    return maxPositions / 40;
}

// With `deepFirst` set, starts whose pushes reach that many times the matching bound are ranked before
// all others: in a room where few starts meet the depth gate, the best of the rest would crowd them out.
BackwardSearchResult FindStarts(const PushGraph& graph, std::size_t maxPositions, std::size_t keep,
                                StartScore score, Random& random, std::size_t perDepth = 0,
                                double deepFirst = 0);

}  // namespace bp::generator
