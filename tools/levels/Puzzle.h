// The level tools' view of one level: which cells can hold the keeper or a ball,
// where the holes are, and where balls and keeper start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/LevelSetFile.h"

namespace bp::leveltools {

// Cells are numbered y * kStride + x with x, y counted from 1 like the game;
// the spare border keeps every neighbour index inside the arrays.
inline constexpr int kStride = kMaxBoardSide + 2;
inline constexpr int kCellCount = kStride * kStride;

inline int CellAt(int x, int y) {
    return y * kStride + x;
}
inline int CellX(int cell) {
    return cell % kStride;
}
inline int CellY(int cell) {
    return cell / kStride;
}

struct Puzzle {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> floor = std::vector<std::uint8_t>(kCellCount, 0);  // enterable when empty
    std::vector<std::uint8_t> hole = std::vector<std::uint8_t>(kCellCount, 0);
    std::vector<int> balls;  // sorted cell numbers
    int keeper = -1;

    int HoleCount() const;
    bool IsSolved(const std::vector<int>& ballCells) const;
};

// Places a level the way the game's reader does (character table, then the
// four-ray rule that turns enclosed empty cells into floor). Only cells inside
// the level's width and height take part. Throws LevelFileError when the level
// has no keeper.
Puzzle PuzzleFromLevel(const LevelText& level);

// Writes the puzzle back as row texts of exactly `width` characters; `wall`
// marks wall cells (everything neither floor nor wall is written as a space).
LevelText LevelFromPuzzle(const Puzzle& puzzle, const std::vector<std::uint8_t>& wall);

}  // namespace bp::leveltools
