// The editor's column left of the board: the palette of pieces for the mouse, in the skin's tiles, and
// the status lines with the live proof, painted in the skin's list colours.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "render/TileSheets.h"
#include "ui/Control.h"

namespace bp::shell {

// The pieces in the palette's order, as the text format's characters ('-' the outside).
inline constexpr char kPalettePieces[] = {'#', ' ', '$', '.', '*', '@', '+', '-'};

class EditorSidebar : public ui::Control {
  public:
    EditorSidebar(std::string name, const render::SkinBitmaps& bitmaps);

    char Chosen() const { return chosen_; }
    void Choose(char piece);
    // Lines of Windows-1250 text under the palette; a line too long for the column is broken at spaces.
    void SetLines(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return lines_; }

    std::function<void(char piece)> OnChoose;

    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;

  protected:
    void Paint(ui::Canvas& canvas) override;

  private:
    ui::Rect PieceRect(std::size_t index) const;

    const render::SkinBitmaps& bitmaps_;
    char chosen_ = '#';
    std::vector<std::string> lines_;
};

// The words of a line broken into pieces no wider than `width` pixels in the window font.
std::vector<std::string> BreakLine(const std::string& line, int width, bool bold);

}  // namespace bp::shell
