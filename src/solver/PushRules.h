// The game's move rules on the solver's cell numbers, and replaying a LURD line.
#pragma once

#include <functional>
#include <string>

#include "kernel/Direction.h"
#include "kernel/MoveRules.h"
#include "solver/Puzzle.h"

namespace bp::solver {

// Directions are the kernel's, in its order (left, up, right, down); a table indexed by direction uses
// that order.
using kernel::Direction;
using kernel::kDirections;

// How far a cell number moves with one step in the direction.
inline int Offset(Direction d) {
    return kernel::StepOffset(d);
}

// The kernel's move bounds, for a keeper given by its cell number.
inline bool StepWithinBounds(int keeperCell, Direction d, int width, int height) {
    return kernel::StepInBounds(kernel::CellPosOf(keeperCell), d, width, height);
}
inline bool PushWithinBounds(int keeperCell, Direction d, int width, int height) {
    return kernel::PushInBounds(kernel::CellPosOf(keeperCell), d, width, height);
}

struct ReplayResult {
    bool legal = true;    // every letter was a move the game allows
    bool solved = false;  // the level was solved by the last letter
    int moves = 0;
    int pushes = 0;
    std::string problem;  // why replay stopped, when it did
};

// Plays a LURD line from the puzzle's start with the game's rules. A lower-case
// letter must be a plain step, an upper-case one a push. Solving before the last
// letter counts as a problem, because the game ends the level at that move.
// `onMove`, when given, hears of every move played: the keeper's new cell and, for a push, the ball's
// cells before and after (both -1 for a step).
using MoveListener = std::function<void(int keeper, int ballFrom, int ballTo)>;
ReplayResult ReplayLurd(const Puzzle& puzzle, const std::string& lurd, const MoveListener& onMove = {});

}  // namespace bp::solver
