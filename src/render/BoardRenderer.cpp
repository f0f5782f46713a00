// The board renderer: rectangle copies from the tile sheets onto the board picture.
#include "render/BoardRenderer.h"

#include <algorithm>

#include "ui/Canvas.h"

namespace bp::render {

void BoardRenderer::ClearBoardArea() {
    if (!underRect_.Empty()) {
        // The board drew beyond the board area: the face comes back there first (unless a skin load
        // has painted a new face since, which wiped the board already).
        if (underSkin_ == bitmaps_.skinLoads) {
            picture_.Canvas().Draw(underRect_.left, underRect_.top, under_);
        }
        underRect_ = {};
    }
    const core::PixelPos area = game_.boardArea;
    picture_.Canvas().Draw(area.x, area.y, bitmaps_.boardBackground);
}

void BoardRenderer::KeepPixelsUnder(const ui::Rect& extent) {
    const core::PixelPos corner = game_.boardArea;
    const ui::Rect area{corner.x, corner.y, core::kBoardAreaWidth, core::kBoardAreaHeight};
    if (extent.Empty() || area.Union(extent) == area) {
        return;  // the board stays inside the area, which ClearBoardArea covers
    }
    if (!underRect_.Empty() && underSkin_ == bitmaps_.skinLoads) {
        if (underRect_.Union(extent) == underRect_) {
            return;  // drawn over the same place again: the kept pixels are still the face's
        }
        // A larger board over a larger one: give the face back before keeping the wider part.
        picture_.Canvas().Draw(underRect_.left, underRect_.top, under_);
    }
    under_.Resize(extent.width, extent.height);
    ui::Canvas(under_).CopyRect(under_.Bounds(), picture_.Picture(), extent);
    underRect_ = extent;
    underSkin_ = bitmaps_.skinLoads;
}

void BoardRenderer::DrawBoard() {
    const kernel::Board& board = game_.board;
    const core::BoardPlacement& placement = game_.placement;
    const std::int32_t t = placement.tileSize;
    const ui::Bitmap& sheet = bitmaps_.SheetFor(t);
    // Drawn straight into the picture and reported once: a full board is thousands of small copies.
    ui::Canvas canvas(picture_.Picture());
    ui::Rect changed;
    const std::int32_t width = std::clamp(board.width, 0, kernel::kGridSize);
    const std::int32_t height = std::clamp(board.height, 0, kernel::kGridSize);
    const ui::Rect extent = ui::Rect{placement.boardOrigin.x, placement.boardOrigin.y,
                                     width * t + kShadowOffset, height * t + kShadowOffset}
                                .Intersect(picture_.Picture().Bounds());
    KeepPixelsUnder(extent);
    for (std::int32_t y = 1; y <= height; ++y) {
        for (std::int32_t x = 1; x <= width; ++x) {
            const auto tile = TileOf(board.Code({x, y}));
            if (!tile) {
                continue;
            }
            const ui::Rect cell = CellRect(placement, {x, y});
            const ui::Rect shadow = cell.Offset(kShadowOffset, kShadowOffset);
            canvas.CopyRect(shadow, sheet, TileRect(t, Tile::Shadow));
            canvas.CopyRect(cell, sheet, TileRect(t, *tile));
            changed = changed.Union(cell).Union(shadow);
        }
    }
    if (!changed.Empty()) {
        picture_.PictureChanged(changed);
    }
}

void BoardRenderer::DrawCell(kernel::CellPos cell, Tile tile) {
    const std::int32_t t = game_.placement.tileSize;
    picture_.Canvas().CopyRect(CellRect(game_.placement, cell), bitmaps_.SheetFor(t), TileRect(t, tile));
}

}  // namespace bp::render
