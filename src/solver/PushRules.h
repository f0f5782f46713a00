// The game's move rules as the level tools apply them: which steps and pushes
// the game allows (its bounds are not symmetric), and replaying a LURD line.
#pragma once

#include <string>

#include "solver/Puzzle.h"

namespace bp::solver {

struct Direction {
    int dx;
    int dy;
    char step;  // LURD letter of a plain step; the push letter is its upper case
};

// Left, up, right, down: the order of the game's arrow-key codes 37..40.
inline constexpr Direction kDirections[4] = {{-1, 0, 'l'}, {0, -1, 'u'}, {1, 0, 'r'}, {0, 1, 'd'}};

inline int Offset(const Direction& d) {
    return d.dy * kStride + d.dx;
}

// May the keeper at `keeperCell` step this way as far as the board's edges go?
// A step may reach the first and last column and the first row, never row H.
bool StepWithinBounds(int keeperCell, const Direction& d, int width, int height);

// May a ball in front of the keeper be pushed this way as far as the edges go?
// A pushed ball never reaches the first or last row or column.
bool PushWithinBounds(int keeperCell, const Direction& d, int width, int height);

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
ReplayResult ReplayLurd(const Puzzle& puzzle, const std::string& lurd);

}  // namespace bp::solver
