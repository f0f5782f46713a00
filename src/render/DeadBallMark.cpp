// The cross is laid from small squares along both diagonals: first the dark edge, then the red core.
#include "render/DeadBallMark.h"

#include <algorithm>

#include "render/TileSheets.h"
#include "ui/Canvas.h"

namespace bp::render {

namespace {

// Squares of side `size` centred on both diagonals of the square [from, to) of the cell.
void Cross(ui::Canvas& canvas, int from, int to, int size, ui::Color colour) {
    for (int i = from; i < to; ++i) {
        const int mirrored = to - 1 - (i - from);
        canvas.FillRect({i - size / 2, i - size / 2, size, size}, colour);
        canvas.FillRect({mirrored - size / 2, i - size / 2, size, size}, colour);
    }
}

}  // namespace

void DrawDeadBallMark(ui::Image& boardPicture, const core::BoardPlacement& placement, kernel::CellPos cell) {
    const ui::Rect rect = CellRect(placement, cell);
    const int t = std::min(rect.width, rect.height);
    if (t < 4) {
        return;
    }
    const int core = std::max(1, t / 8);
    const int margin = std::max(1, t / 5);
    const int edge = core + 2;
    // Drawn straight into the picture and reported once, clipped to the cell.
    ui::Canvas canvas(boardPicture.Picture(), {rect.left, rect.top}, rect);
    Cross(canvas, margin, t - margin, edge, kDeadMarkEdge);
    Cross(canvas, margin, t - margin, core, kDeadMarkColour);
    boardPicture.PictureChanged(rect);
}

}  // namespace bp::render
