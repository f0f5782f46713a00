// Text rows to a board and back.
#include "kernel/TextGrid.h"

#include <algorithm>

#include "kernel/InsideFloor.h"

namespace bp::kernel {

bool IsGridChar(char c) {
    switch (c) {
        case kWallChar:
        case kFloorChar:
        case kBallChar:
        case kHoleChar:
        case kBallOnHoleChar:
        case kKeeperChar:
        case kKeeperOnHoleChar:
            return true;
        default:
            return false;
    }
}

// A space becomes Outside here, not floor: one character cannot tell the two apart, so PlaceRows
// leaves that to MarkInsideFloor once the rows are in place.
Cell CellOfChar(char c) {
    switch (c) {
        case kWallChar:
            return {0, CellCode::Wall};
        case kBallChar:
            return {0, CellCode::Ball};
        case kBallOnHoleChar:
            return {1, CellCode::Ball};
        case kHoleChar:
            return {1, CellCode::EmptyHole};
        case kKeeperChar:
            return {0, CellCode::Keeper};
        case kKeeperOnHoleChar:
            return {1, CellCode::Keeper};
        default:
            return {0, CellCode::Outside};
    }
}

char CharOfCell(const Cell& cell) {
    const bool hole = cell.hole != 0;
    switch (cell.code) {
        case CellCode::Wall:
            return kWallChar;
        case CellCode::Ball:
            return hole ? kBallOnHoleChar : kBallChar;
        case CellCode::Keeper:
            return hole ? kKeeperOnHoleChar : kKeeperChar;
        case CellCode::EmptyHole:
            return kHoleChar;
        case CellCode::EmptyFloor:
        case CellCode::Outside:
            return hole ? kHoleChar : kFloorChar;
    }
    return kFloorChar;
}

PlacedRows PlaceRows(Board& board, std::int32_t width, std::int32_t height,
                     const std::vector<std::string>& rows) {
    PlacedRows placed;
    board.Clear();
    board.width = width;
    board.height = height;
    // Clear empties the cells only, so the count needs its own reset. The keeper's cell is not
    // reset: without a keeper character it keeps its earlier value, and callers must look at the
    // returned keeper count before using it.
    board.levelHoleCount = 0;
    const auto rowCount = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(height));
    for (std::size_t r = 0; r < rowCount; ++r) {
        const std::string& row = rows[r];
        // The limit is the grid and not the level's width, so a row longer than the width is still
        // placed, and a keeper in it can land right of the level.
        const auto length = std::min<std::size_t>(row.size(), kGridSize);
        for (std::size_t i = 0; i < length; ++i) {
            const CellPos cell{static_cast<std::int32_t>(i) + 1, static_cast<std::int32_t>(r) + 1};
            board.At(cell) = CellOfChar(row[i]);
            if (board.Code(cell) == CellCode::EmptyHole) {
                // Only '.' gives this code; a hole under a ball or the keeper carries the code of
                // what stands on it and is not counted.
                ++board.levelHoleCount;
            }
            if (board.Code(cell) == CellCode::Keeper) {
                board.keeper = cell;
                ++placed.keepers;
            }
        }
    }
    // This has to wait until the last row is placed, since a cell counts as inside only by what
    // lies on all four sides of it.
    MarkInsideFloor(board);
    return placed;
}

std::vector<std::string> RowsOf(const Board& board) {
    std::vector<std::string> rows;
    for (std::int32_t y = 1; y <= board.height; ++y) {
        std::string row;
        for (std::int32_t x = 1; x <= board.width; ++x) {
            // Blanks are written out too, so each row is exactly as long as the level is wide.
            row.push_back(CharOfCell(board.At({x, y})));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace bp::kernel
