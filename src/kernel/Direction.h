// The four directions of the keeper, the arrow-key codes that name them, and the letters that write a
// move down: l, u, r, d for a step and L, U, R, D for a push. Every part of the game that turns a letter
// into a move or a move into a letter comes here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kernel/CellPos.h"

namespace bp::kernel {

// The arrow-key codes, which are also the directions everywhere in the rules.
enum class Direction : std::uint16_t { Left = 37, Up = 38, Right = 39, Down = 40 };

// Left, up, right, down: the order of the arrow-key codes, and of every table indexed by direction.
inline constexpr std::array<Direction, 4> kDirections{Direction::Left, Direction::Up, Direction::Right,
                                                      Direction::Down};

constexpr std::size_t IndexOf(Direction d) {
    return static_cast<std::size_t>(static_cast<std::uint16_t>(d) - 37);
}
constexpr Direction Opposite(Direction d) {
    return kDirections[(IndexOf(d) + 2) % 4];
}
constexpr std::int32_t DeltaX(Direction d) {
    return d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
}
constexpr std::int32_t DeltaY(Direction d) {
    return d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0;
}

std::optional<Direction> DirectionFromKey(std::uint16_t keyCode);

constexpr CellPos Neighbour(CellPos cell, Direction direction, std::int32_t distance = 1) {
    return {cell.x + DeltaX(direction) * distance, cell.y + DeltaY(direction) * distance};
}

// The direction of one step between two neighbouring cells: a change of column first, then of row.
Direction DirectionBetween(CellPos from, CellPos to);

struct LetterMove {
    Direction direction;
    bool push;
    friend constexpr bool operator==(LetterMove, LetterMove) = default;
};

// The letter of a move: lower case for a step, upper case for a push.
char MoveLetter(Direction direction, bool push);

// The move a letter stands for; nothing for any other character, never a guessed direction.
std::optional<LetterMove> ParseMoveLetter(char letter);

// Whether every character of the text is a move letter (an empty text is not a line).
bool IsMoveLine(std::string_view text);

}  // namespace bp::kernel
