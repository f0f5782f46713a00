// A level as rows of plain text and back, in the characters every level file and paste uses:
// '#' wall, ' ' floor (or the outside), '$' ball, '.' hole, '*' ball on a hole, '@' keeper,
// '+' keeper on a hole. The inside of the walls is told from the outside by the inside-floor rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/Board.h"

namespace bp::kernel {

inline constexpr char kWallChar = '#';
inline constexpr char kFloorChar = ' ';
inline constexpr char kBallChar = '$';
inline constexpr char kHoleChar = '.';
inline constexpr char kBallOnHoleChar = '*';
inline constexpr char kKeeperChar = '@';
inline constexpr char kKeeperOnHoleChar = '+';

// Whether the character is one of the seven above.
bool IsGridChar(char c);

// The cell a character puts on the board; any other character leaves the cell outside.
Cell CellOfChar(char c);

// The character that shows a cell: floor and outside both show as a space.
char CharOfCell(const Cell& cell);

struct PlacedRows {
    std::int32_t keepers = 0;  // keeper characters seen; the board's keeper is the last of them
};

// Empties the board, sizes it W x H (at most 40 x 40; the caller checks) and places the rows: row y of the
// level is rows[y - 1], and characters past column 40 or rows past H are not placed. Counts the empty
// holes into levelHoleCount, then marks the inside floor.
PlacedRows PlaceRows(Board& board, std::int32_t width, std::int32_t height,
                     const std::vector<std::string>& rows);

// The board's W x H rectangle as H rows of W characters.
std::vector<std::string> RowsOf(const Board& board);

}  // namespace bp::kernel
