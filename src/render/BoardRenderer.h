// Draws the board of the level in play onto the board picture: the whole board with its shadows when a
// level starts or a panel closes, and single cells while the keeper moves.
#pragma once

#include "core/Game.h"
#include "render/TileSheets.h"
#include "ui/Image.h"

namespace bp::render {

class BoardRenderer {
  public:
    // All three outlive the renderer; the game supplies the board, the tile size, the origin and the
    // board area, the bitmaps the skin's pictures.
    BoardRenderer(ui::Image& boardPicture, const core::Game& game, const SkinBitmaps& bitmaps)
        : picture_(boardPicture), game_(game), bitmaps_(bitmaps) {}

    // Paints the board background over the board area, wiping the board from view; whatever a board
    // larger than the area drew beyond it is given back the face pixels it covered.
    void ClearBoardArea();
    // Every non-Outside cell, row by row, each over its shadow, from whole tiles.
    void DrawBoard();

    void DrawFloorCell(kernel::CellPos cell) { DrawCell(cell, Tile::Floor); }
    void DrawHoleCell(kernel::CellPos cell) { DrawCell(cell, Tile::Hole); }
    void DrawBallCell(kernel::CellPos cell) { DrawCell(cell, Tile::Ball); }
    void DrawKeeperCell(kernel::CellPos cell) { DrawCell(cell, Tile::Keeper); }

  private:
    // A moved cell gets the whole tile, as the full redraw gives it, and no shadow: a cell drawn alone
    // looks exactly like the same cell of a full redraw, so a walk leaves no trail.
    void DrawCell(kernel::CellPos cell, Tile tile);
    // Keeps the face pixels a board drawn outside the board area is about to cover.
    void KeepPixelsUnder(const ui::Rect& extent);

    ui::Image& picture_;
    const core::Game& game_;
    const SkinBitmaps& bitmaps_;
    // The face pixels under the board's whole extent, kept only while a board reaches beyond the area.
    ui::Bitmap under_;
    ui::Rect underRect_;
    std::uint64_t underSkin_ = 0;  // the skin load the kept pixels belong to
};

}  // namespace bp::render
