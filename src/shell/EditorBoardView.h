// The editor's drawing on the board area: the room painted with the skin's tiles over the board
// background, the cursor, and the dead cells shaded. The mouse paints with the chosen piece (a drag a
// line) and the right button erases to floor; typed characters of the text format reach it as text.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Placement.h"
#include "editor/EditModel.h"
#include "render/TileSheets.h"
#include "ui/Control.h"

namespace bp::shell {

class EditorBoardView : public ui::Control {
  public:
    EditorBoardView(std::string name, const render::SkinBitmaps& bitmaps);

    // What to paint: the drawing, where the board lies (form coordinates of the board picture, whose
    // origin is this control's parent's), the board area and the dead cells of the latest proof.
    void Present(const editor::EditModel& model, const core::BoardPlacement& placement, const ui::Rect& area,
                 const std::vector<kernel::CellPos>& deadCells);

    // The mouse: a press or drag over a cell with the left button (paint) or the right (erase), the
    // release ending the stroke.
    std::function<void(kernel::CellPos cell, bool erase, bool first)> OnPaintCell;
    std::function<void()> OnStrokeEnd;
    // A typed character.
    std::function<void(char c)> OnTyped;

    bool CanFocus() const override { return true; }
    bool WantsTextInput() const override { return Visible(); }
    void TextInput(std::string_view cp1250) override;
    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void MouseMove(ui::ShiftState shift, int x, int y) override;
    void MouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;

  protected:
    void Paint(ui::Canvas& canvas) override;

  private:
    kernel::CellPos CellAt(int x, int y) const;
    void PaintCell(ui::Canvas& canvas, const ui::Rect& cell, const kernel::Cell& content) const;

    const render::SkinBitmaps& bitmaps_;
    const editor::EditModel* model_ = nullptr;
    core::BoardPlacement placement_;  // in this control's coordinates
    ui::Rect area_;                   // the board area, in this control's coordinates
    std::vector<kernel::CellPos> dead_;
    std::optional<bool> stroke_;  // erasing, while a button is held
};

}  // namespace bp::shell
