// The generator's backward search: starting from every ball in a hole, the
// keeper pulls balls away breadth first. A position first met after n pulls
// needs exactly n pushes to solve, so the deepest position found is the
// hardest start this room and these holes offer within the search's budget.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tools/levels/PushGraph.h"
#include "tools/levels/Random.h"

namespace bp::leveltools {

struct HardStart {
    std::vector<int> balls;  // sorted cells, none of them in a hole
    int keeper = -1;
    int pushes = 0;     // fewest pushes that solve it, when exact
    bool exact = true;  // false for a start found by random pulling
    std::size_t positionsSearched = 0;
};

// `graph` gives the room and the holes; one ball is placed per hole. With many
// balls the breadth-first budget can run out before every ball has left its
// hole; then random pulling walks (biased away from the holes) give the start
// instead, and its difficulty is left to the forward solver. Returns nothing
// when neither finds a position with every ball out of the holes.
std::optional<HardStart> FindHardStart(const PushGraph& graph, std::size_t maxPositions, Random& random);

}  // namespace bp::leveltools
