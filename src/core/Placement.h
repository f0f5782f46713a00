// Where the board sits on the board picture: the tile size of the level in play and the pixel corner of
// cell (1, 1). Pure arithmetic, kept here so the walk can turn a pixel into a cell without the renderer.
#pragma once

#include <cstdint>

#include "core/KernelNames.h"
#include "kernel/TileSize.h"

namespace bp::core {

struct PixelPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(PixelPos, PixelPos) = default;
};

inline constexpr std::int32_t kBoardAreaWidth = 615;
inline constexpr std::int32_t kBoardAreaHeight = 425;
inline constexpr PixelPos kDefaultBoardArea{175, 110};

struct BoardPlacement {
    std::int32_t tileSize = 24;
    PixelPos boardOrigin{};
};

// Centres a W x H board of the given tile size in the 615 x 425 area whose corner is boardArea.
PixelPos PlaceBoard(std::int32_t tileSize, std::int32_t width, std::int32_t height, PixelPos boardArea);

// The cell under a pixel; columns and rows left of or above the board come out below 1.
CellPos CellAtPixel(const BoardPlacement& placement, PixelPos pixel);

}  // namespace bp::core
