// Playing a solution written as letters: l, u, r, d for steps and L, U, R, D for pushes. Made for the
// tests and tools that check shipped levels against their solutions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/Moves.h"

namespace bp::core {

struct LurdMove {
    Direction direction;
    bool push;
};

// The move a letter stands for, or nothing for any other character.
std::optional<LurdMove> LurdLetter(char letter);

struct LurdResult {
    bool ok = true;
    std::size_t failedAt = 0;  // index of the first letter that could not be played
    std::string problem;
};

// Plays the letters through KeyMove, one key each, stopping at the first letter that is not a move, a
// refused move, or a step whose push does not match the letter's case.
LurdResult PlayLurd(Game& game, std::string_view moves);

}  // namespace bp::core
