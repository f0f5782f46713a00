// Tile size, board centring and the pixel-to-cell step.
#include "core/Placement.h"

namespace bp::core {

PixelPos PlaceBoard(std::int32_t tileSize, std::int32_t width, std::int32_t height, PixelPos boardArea) {
    // C++ division truncates toward zero, as the centring wants for boards larger than the area.
    return {(kBoardAreaWidth - tileSize * width) / 2 + boardArea.x,
            (kBoardAreaHeight - tileSize * height) / 2 + boardArea.y};
}

namespace {
// Rounds toward minus infinity, so a pixel just left of the board does not land in column 1.
std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
    std::int32_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}
}  // namespace

CellPos CellAtPixel(const BoardPlacement& placement, PixelPos pixel) {
    if (placement.tileSize <= 0) {
        return {0, 0};
    }
    return {FloorDiv(pixel.x - placement.boardOrigin.x, placement.tileSize) + 1,
            FloorDiv(pixel.y - placement.boardOrigin.y, placement.tileSize) + 1};
}

}  // namespace bp::core
