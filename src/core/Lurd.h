// Playing a solution written as letters: l, u, r, d for steps and L, U, R, D for pushes. Made for the
// tests and tools that check shipped levels against their solutions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/Moves.h"

namespace bp::core {

// The letter of a step: lower case for a step, upper case for a push.
char LetterOf(const MoveRecord& move);

// The line of the level just solved: every journaled step, then lastMove (the solving one).
std::string SolvedLine(const GameState& state);

// The moves made so far on the level in play: every journaled step.
std::string JournalLine(const GameState& state);

// Moves and pushes of a line: its length and its upper-case letters.
std::int32_t PushesIn(std::string_view line);

struct LurdResult {
    bool ok = true;
    std::size_t failedAt = 0;  // index of the first letter that could not be played
    std::string problem;
};

// Whether the letters, played from this board with no drawing, make only moves it allows (each a push
// exactly where its letter is upper case) and leave every hole filled at the last one.
bool LineSolves(Board board, std::string_view line);

// Plays the letters through KeyMove, one key each, stopping at the first letter that is not a move, a
// refused move, or a step whose push does not match the letter's case.
LurdResult PlayLurd(Game& game, std::string_view moves);

}  // namespace bp::core
