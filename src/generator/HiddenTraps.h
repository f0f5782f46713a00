// Hidden traps along a level's line: at each position the line passes through, the pushes on offer that
// make the level unsolvable although they neither put a ball where it can reach no hole nor freeze it
// against the walls and other balls. Those are the mistakes a player cannot see at once.
#pragma once

#include <cstddef>
#include <string>

#include "generator/PositionSpace.h"

namespace bp::generator {

struct TrapCount {
    int traps = 0;           // distinct trap pushes met along the line
    int firstTrapPush = -1;  // pushes of the line made before the first position with a trap
    int undecided = 0;       // pushes the solver could not decide within its budget
};

// `solverStates` bounds each proof that a push leads nowhere.
TrapCount CountHiddenTraps(PositionSpace& space, const Position& start, const std::string& lurd,
                           std::size_t solverStates);

}  // namespace bp::generator
