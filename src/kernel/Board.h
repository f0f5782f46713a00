// The playing grid: 40 x 40 cells stored column by column, each a hole flag and a content code, with the
// size of the level in play, the keeper's cell and the number of holes the level started with empty.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/CellPos.h"

namespace bp::kernel {

enum class CellCode : std::uint8_t {
    Outside = 0,
    Wall = 1,
    Ball = 2,
    Keeper = 3,
    EmptyHole = 4,
    EmptyFloor = 5,
};

// Only an empty hole or empty floor may be entered by the keeper or receive a pushed ball.
constexpr bool IsFree(CellCode code) {
    return code == CellCode::EmptyHole || code == CellCode::EmptyFloor;
}

struct Cell {
    std::uint8_t hole = 0;  // 1 when the cell has a hole; set by the reader, never changed in play
    CellCode code = CellCode::Outside;

    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr std::int32_t kGridSize = 40;

struct Board {
    // cells[x - 1][y - 1]: the first index is the column, so one column's cells lie together.
    std::array<std::array<Cell, kGridSize>, kGridSize> cells{};
    std::int32_t width = 0;
    std::int32_t height = 0;
    CellPos keeper{};
    std::int32_t levelHoleCount = 0;

    static constexpr bool InGrid(CellPos p) {
        return p.x >= 1 && p.x <= kGridSize && p.y >= 1 && p.y <= kGridSize;
    }
    // Inside the W x H rectangle of the level in play.
    constexpr bool InLevel(CellPos p) const { return p.x >= 1 && p.x <= width && p.y >= 1 && p.y <= height; }

    // Callers stay inside the grid; these do not check it.
    Cell& At(CellPos p) {
        return cells[static_cast<std::size_t>(p.x - 1)][static_cast<std::size_t>(p.y - 1)];
    }
    const Cell& At(CellPos p) const {
        return cells[static_cast<std::size_t>(p.x - 1)][static_cast<std::size_t>(p.y - 1)];
    }
    CellCode Code(CellPos p) const { return At(p).code; }
    bool HasHole(CellPos p) const { return At(p).hole != 0; }
    void SetCode(CellPos p, CellCode code) { At(p).code = code; }

    // What a cell shows once a ball or the keeper has left it.
    CellCode VacatedCode(CellPos p) const { return HasHole(p) ? CellCode::EmptyHole : CellCode::EmptyFloor; }

    // Empties all 1600 cells, so nothing of a larger earlier level survives beyond the new one's size.
    void Clear() { cells = {}; }

    friend bool operator==(const Board&, const Board&) = default;
};

}  // namespace bp::kernel
