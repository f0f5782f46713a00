// Forward solver for one position: proves the fewest pushes that solve it,
// then finds the fewest moves among lines with that many pushes, and returns
// the line in LURD letters (lower case a step, upper case a push) that the game
// accepts move by move. Also tells a position that can never be solved.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "solver/Puzzle.h"

namespace bp::solver {

enum class SolveStatus {
    Solved,      // `lurd` solves the position
    Unsolvable,  // every position reachable from it was tried: no line exists
    Unknown,     // the time or state budget ran out, or the caller cancelled
    BadInput,    // the position breaks the solver's model (`reason` says how); nothing was tried
};

struct SolverLimits {
    // The whole solve ends by then, every pass included (a wrong knownPushes
    // proven afresh too). The clock is looked at while each position is worked
    // on, so it stops within a small part of a second even on the largest, most
    // crowded board.
    double seconds = 10.0;
    std::size_t maxStates = 8'000'000;
    // After the fewest pushes, look for the fewest moves among lines with that many pushes.
    bool fewestMoves = true;
    // The fewest pushes when the caller has already proven them (the level generator's
    // backward search does); the proof pass is then skipped.
    int knownPushes = -1;
    // Looked at as often as the clock and more; setting it makes the solver
    // give up with Unknown. Already set, nothing is tried.
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    SolveStatus status = SolveStatus::Unknown;
    bool found = false;  // status == Solved
    std::string lurd;
    int moves = 0;
    int pushes = 0;
    bool pushOptimal = false;   // no line solves it with fewer pushes
    bool movesOptimal = false;  // and none with as many pushes has fewer moves
    std::size_t statesSeen = 0;
    std::string reason;  // why nothing was found
};

// Any Puzzle is accepted: one the solver cannot take (a board over 40 cells a
// side, the keeper or a ball off the floor, balls not in cell order) gets
// BadInput with the reason.
SolveResult Solve(const Puzzle& puzzle, const SolverLimits& limits);

}  // namespace bp::solver
