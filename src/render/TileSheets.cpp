// Tile sheets and the pixel arithmetic of tiles and cells.
#include "render/TileSheets.h"

#include <string>

#include "ui/Error.h"

namespace bp::render {

namespace {

// Works out which bitmap and which pixels to copy when a cell is drawn. A size's position in
// kTileSizes is also its sheet's position in tileSheets; CreateSkinBitmaps fills the array in that
// order and both SheetFor overloads look it up through SheetIndex. TileOf, TileRect and CellRect
// then give the tile, its source and its destination.
std::size_t SheetIndex(std::int32_t tileSize) {
    for (std::size_t i = 0; i < kTileSizes.size(); ++i) {
        if (kTileSizes[i] == tileSize) {
            return i;
        }
    }
    throw ui::Error("no tile sheet for tiles of " + std::to_string(tileSize) + " pixels");
}

}  // namespace

ui::Bitmap& SkinBitmaps::SheetFor(std::int32_t tileSize) {
    return tileSheets[SheetIndex(tileSize)];
}

const ui::Bitmap& SkinBitmaps::SheetFor(std::int32_t tileSize) const {
    return tileSheets[SheetIndex(tileSize)];
}

void CreateSkinBitmaps(SkinBitmaps& bitmaps) {
    for (std::size_t i = 0; i < kTileSizes.size(); ++i) {
        bitmaps.tileSheets[i] = ui::Bitmap(kTileSizes[i] * kTilesPerSheet, kTileSizes[i]);
    }
    bitmaps.boardBackground = ui::Bitmap(core::kBoardAreaWidth, core::kBoardAreaHeight);
}

std::optional<Tile> TileOf(kernel::CellCode code) {
    switch (code) {
        case kernel::CellCode::EmptyFloor:
            return Tile::Floor;
        case kernel::CellCode::EmptyHole:
            return Tile::Hole;
        case kernel::CellCode::Ball:
            return Tile::Ball;
        case kernel::CellCode::Wall:
            return Tile::Wall;
        case kernel::CellCode::Keeper:
            return Tile::Keeper;
        case kernel::CellCode::Outside:
            break;
    }
    // Outside leaves the switch by its break and ends here with no tile.
    return std::nullopt;
}

ui::Rect TileRect(std::int32_t tileSize, Tile tile) {
    // The tiles stand in one row, so the enum value is the column: Wall (3) at size 18 starts at x
    // 54.
    return {static_cast<std::int32_t>(tile) * tileSize, 0, tileSize, tileSize};
}

ui::Rect CellRect(const core::BoardPlacement& placement, kernel::CellPos cell) {
    const std::int32_t t = placement.tileSize;
    // Cells count from 1: at size 24, cell (3, 2) lies 48 pixels right of and 24 below the origin.
    return {placement.boardOrigin.x + (cell.x - 1) * t, placement.boardOrigin.y + (cell.y - 1) * t, t, t};
}

}  // namespace bp::render
