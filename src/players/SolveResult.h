// What one solve was worth, as plain values: shown by the window after a solve and kept as a best result.
#pragma once

#include <cstdint>
#include <string>

namespace bp::players {

// One solve: its moves and pushes, the day it was made (yyyymmdd) and its line of moves in letters
// (l, u, r, d for steps, L, U, R, D for pushes).
struct SolveResult {
    std::int32_t moves = 0;
    std::int32_t pushes = 0;
    std::int32_t date = 0;
    std::string line;

    friend bool operator==(const SolveResult&, const SolveResult&) = default;
};

struct SolveOutcome {
    bool fewerPushes = false;  // this solve is the new fewest-pushes result
    bool fewerMoves = false;   // this solve is the new fewest-moves result
    bool firstSolve = false;   // the level had no result before
};

}  // namespace bp::players
