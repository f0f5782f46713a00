// How forgiving a level is: of the positions a player can reach from the start without an obvious
// mistake (a ball pushed where it can reach no hole, or frozen off a hole), the share from which it can
// still be solved. A level where nearly every such position stays solvable can hardly be lost.
#pragma once

#include <cstddef>

#include "generator/PositionSpace.h"

namespace bp::generator {

struct SolvableShare {
    std::size_t reachable = 0;  // positions reached
    std::size_t solvable = 0;   // of them, those from which a solved position can be reached
    bool complete = false;      // every reachable position was counted within the budget

    double Share() const {
        return reachable == 0 ? 1.0 : static_cast<double>(solvable) / static_cast<double>(reachable);
    }
};

// Walks every position reachable from the start (up to maxPositions) and works back from the solved
// ones along the pushes found: a position is solvable exactly when a solved one lies after it.
SolvableShare CountSolvableShare(PositionSpace& space, const Position& start, std::size_t maxPositions);

}  // namespace bp::generator
