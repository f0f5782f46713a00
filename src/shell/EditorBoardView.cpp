// Painting the editor's drawing and taking the mouse and typed pieces.
#include "shell/EditorBoardView.h"

#include <algorithm>

#include "render/DeadBallMark.h"
#include "ui/Canvas.h"

namespace bp::shell {
namespace {

// Paints the edited level over the board area and turns mouse and text input into callbacks.
// Present supplies the model, the dead cells and a placement converted to the control's own
// coordinates, and shows the control; painting and hit testing both work from that placement. The
// view changes no cell itself: a press starts a stroke, moves continue it and a release ends it,
// each reported through a callback that may be unset.
constexpr ui::Color kCursorOuter{0, 0, 0};
constexpr ui::Color kCursorInner{255, 224, 0};
constexpr ui::Color kHoleUnderneath{255, 255, 255};

}  // namespace

EditorBoardView::EditorBoardView(std::string name, const render::SkinBitmaps& bitmaps)
    : Control(std::move(name)), bitmaps_(bitmaps) {
    StartHidden();
}

void EditorBoardView::Present(const editor::EditModel& model, const core::BoardPlacement& placement,
                              const ui::Rect& area, const std::vector<kernel::CellPos>& deadCells) {
    // Kept by address, so the model must outlive its use here. A later Paint reads its current
    // cells, while the dead cells stay as copied in this call.
    model_ = &model;
    const kernel::Board& board = model.board();
    const std::int32_t t = placement.tileSize;
    // The control covers the board area and whatever a board larger than it reaches beyond.
    const ui::Rect extent{placement.boardOrigin.x, placement.boardOrigin.y,
                          board.width * t + render::kShadowOffset, board.height * t + render::kShadowOffset};
    const ui::Rect bounds = area.Union(extent);
    SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    placement_ = placement;
    // From parent to own coordinates: with the bounds starting at x 100 and the board at x 130,
    // the board lies at x 30 in the control.
    placement_.boardOrigin = {placement.boardOrigin.x - bounds.left, placement.boardOrigin.y - bounds.top};
    area_ = area.Offset(-bounds.left, -bounds.top);
    dead_ = deadCells;
    SetVisible(true);
    Invalidate();
}

kernel::CellPos EditorBoardView::CellAt(int x, int y) const {
    return core::CellAtPixel(placement_, {x, y});
}

void EditorBoardView::TextInput(std::string_view cp1250) {
    // Windows-1250 has one byte per character, so each char is a whole one.
    for (char c : cp1250) {
        if (OnTyped) {
            OnTyped(c);
        }
    }
}

void EditorBoardView::MouseDown(ui::MouseButton button, ui::ShiftState, int x, int y) {
    if (button != ui::MouseButton::Left && button != ui::MouseButton::Right) {
        return;
    }
    SetFocus();
    // Holding a value means that a stroke is running, and the value says whether it erases. It is
    // set even for a press outside the level, so a drag from there starts painting once it reaches
    // a cell.
    stroke_ = button == ui::MouseButton::Right;
    const kernel::CellPos cell = CellAt(x, y);
    if (model_ != nullptr && model_->board().InLevel(cell) && OnPaintCell) {
        OnPaintCell(cell, *stroke_, true);
    }
}

void EditorBoardView::MouseMove(ui::ShiftState, int x, int y) {
    const kernel::CellPos cell = CellAt(x, y);
    // Moves within one cell report that cell again, so the receiver must accept repeats.
    if (stroke_ && model_ != nullptr && model_->board().InLevel(cell) && OnPaintCell) {
        OnPaintCell(cell, *stroke_, false);
    }
}

void EditorBoardView::MouseUp(ui::MouseButton, ui::ShiftState, int, int) {
    if (stroke_) {
        // Cleared before the callback, which therefore runs with no stroke in progress.
        stroke_.reset();
        if (OnStrokeEnd) {
            OnStrokeEnd();
        }
    }
}

void EditorBoardView::PaintCell(ui::Canvas& canvas, const ui::Rect& cell, const kernel::Cell& content) const {
    const std::int32_t t = placement_.tileSize;
    const auto tile = render::TileOf(content.code);
    if (!tile) {
        return;
    }
    canvas.CopyRect(cell, bitmaps_.SheetFor(t), render::TileRect(t, *tile));
    if (content.hole != 0 && content.code != kernel::CellCode::EmptyHole) {
        // A ball or the keeper standing on a hole: a small mark tells it from plain floor underneath.
        const int mark = std::max(3, t / 6);
        // A black square with a white middle: 4 pixels around 2 for tiles of 24, 3 around 1 for
        // tiles of 15.
        canvas.FillRect({cell.left + 1, cell.top + 1, mark, mark}, kCursorOuter);
        canvas.FillRect({cell.left + 2, cell.top + 2, mark - 2, mark - 2}, kHoleUnderneath);
    }
}

void EditorBoardView::Paint(ui::Canvas& canvas) {
    canvas.CopyRect(area_, bitmaps_.boardBackground, {0, 0, area_.width, area_.height});
    if (model_ == nullptr) {
        return;
    }
    const kernel::Board& board = model_->board();
    const std::int32_t t = placement_.tileSize;
    const ui::Bitmap& sheet = bitmaps_.SheetFor(t);
    for (std::int32_t y = 1; y <= board.height; ++y) {
        for (std::int32_t x = 1; x <= board.width; ++x) {
            const kernel::Cell content = board.At({x, y});
            if (content.code == kernel::CellCode::Outside) {
                continue;
            }
            const ui::Rect cell = render::CellRect(placement_, {x, y});
            // The shadow goes down just before its own tile. Cells to the right and below come
            // later and cover what falls on them, so it stays visible only beside the drawn cells.
            canvas.CopyRect(cell.Offset(render::kShadowOffset, render::kShadowOffset), sheet,
                            render::TileRect(t, render::Tile::Shadow));
            PaintCell(canvas, cell, content);
        }
    }
    // Dead cells: a dark hatch every third pixel, which leaves the tile readable underneath.
    for (kernel::CellPos dead : dead_) {
        // InLevel comes first so that Code is asked only about cells within the level.
        if (!board.InLevel(dead) || board.Code(dead) == kernel::CellCode::Wall ||
            board.Code(dead) == kernel::CellCode::Outside) {
            continue;
        }
        const ui::Rect cell = render::CellRect(placement_, dead);
        // Here i numbers a diagonal and j the column on it, limited so that the row i - j stays
        // inside the tile. For t = 15 and i = 18, j runs from 4 to 14 and the row from 14 to 4.
        for (int i = 0; i < 2 * t; i += 3) {
            for (int j = std::max(0, i - t + 1); j <= std::min(i, t - 1); ++j) {
                canvas.FillRect({cell.left + j, cell.top + i - j, 1, 1}, render::kDeadMarkEdge);
            }
        }
    }
    const ui::Rect cursor = render::CellRect(placement_, model_->cursor());
    // Drawn last, so that neither tiles nor hatching cover the cursor.
    canvas.FrameRect(cursor, kCursorOuter);
    canvas.FrameRect({cursor.left + 1, cursor.top + 1, cursor.width - 2, cursor.height - 2}, kCursorInner);
    canvas.FrameRect({cursor.left + 2, cursor.top + 2, cursor.width - 4, cursor.height - 4}, kCursorOuter);
}

}  // namespace bp::shell
