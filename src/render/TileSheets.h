// The four tile sheets the board is drawn from (tile sizes 15, 18, 21 and 24) and the board background
// the skin cuts from its face picture, with the arithmetic that finds a tile and a cell on screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Placement.h"
#include "kernel/Board.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace bp::render {

inline constexpr std::array<std::int32_t, 4> kTileSizes{15, 18, 21, 24};
inline constexpr std::int32_t kTilesPerSheet = 6;
// The shadow lies this many pixels right of and below its cell.
inline constexpr std::int32_t kShadowOffset = 5;

// Tiles in the order they stand on a sheet.
enum class Tile : std::int32_t { Floor = 0, Hole = 1, Ball = 2, Wall = 3, Keeper = 4, Shadow = 5 };

// What the skin gives the renderer; owned by the window for the whole run.
struct SkinBitmaps {
    std::array<ui::Bitmap, kTileSizes.size()> tileSheets;  // in the order of kTileSizes
    ui::Bitmap boardBackground;                            // 615 x 425, the face under the board area
    // Goes up by one at every skin load: pixels kept from the face before it are stale.
    std::uint64_t skinLoads = 0;

    // The sheet of tile size T; raises ui::Error for a size that has no sheet.
    ui::Bitmap& SheetFor(std::int32_t tileSize);
    const ui::Bitmap& SheetFor(std::int32_t tileSize) const;
};

// Makes the four sheets black at their natural sizes (6T x T) and the board background 615 x 425.
void CreateSkinBitmaps(SkinBitmaps& bitmaps);

// The tile that shows a cell code; nothing for Outside, which is never drawn.
std::optional<Tile> TileOf(kernel::CellCode code);

// The whole tile on its sheet, as every drawing of a cell copies it.
ui::Rect TileRect(std::int32_t tileSize, Tile tile);

// The pixel square of a cell on the board picture.
ui::Rect CellRect(const core::BoardPlacement& placement, kernel::CellPos cell);

}  // namespace bp::render
