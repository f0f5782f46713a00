// Painting the palette and the proof, and choosing a piece with the mouse.
#include "shell/EditorSidebar.h"

#include <algorithm>

#include "kernel/TextGrid.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace bp::shell {
namespace {

// Lays out the palette with the status lines below it and turns a click on a piece into the
// choice. PieceRect places the pieces for both Paint and MouseDown, so the painted box is the
// clickable one. Choose and SetLines change the state and ask for a repaint, which draws
// everything from that state. OnChoose runs for clicks only, not when Choose is called from
// outside.
constexpr int kPadding = 6;
constexpr int kTile = 24;
constexpr int kPieceWidth = 34;
constexpr int kPieceHeight = 40;
constexpr int kPerRow = 4;
constexpr int kLineHeight = 14;

// A space gives floor without asking CellOfChar. A piece whose code has no tile gives nothing, and
// Paint frames an empty square for it.
std::optional<render::Tile> TileOfPiece(char piece) {
    if (piece == ' ') {
        return render::Tile::Floor;
    }
    return render::TileOf(kernel::CellOfChar(piece).code);
}

}  // namespace

// Adds words to the current piece as long as the measured width fits, then starts a new one. A
// single word wider than the column stays whole, on a line of its own. An empty line gives no
// pieces.
std::vector<std::string> BreakLine(const std::string& line, int width, bool bold) {
    ui::Font& font = ui::Font::Window();
    std::vector<std::string> out;
    std::string current;
    std::size_t start = 0;
    // The end of the line counts as a last separator: for "ab cd" start goes 0, 3, 6, and 6 is
    // past the size of 5, which ends the loop.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) {
            end = line.size();
        }
        const std::string word = line.substr(start, end - start);
        const std::string joined = current.empty() ? word : current + " " + word;
        if (!current.empty() && font.Measure(joined, bold).width > width) {
            out.push_back(current);
            current = word;
        } else {
            current = joined;
        }
        start = end + 1;
    }
    if (!current.empty()) {
        out.push_back(current);
    }
    return out;
}

EditorSidebar::EditorSidebar(std::string name, const render::SkinBitmaps& bitmaps)
    : Control(std::move(name)), bitmaps_(bitmaps) {
    StartHidden();
}

void EditorSidebar::Choose(char piece) {
    chosen_ = piece;
    Invalidate();
}

void EditorSidebar::SetLines(std::vector<std::string> lines) {
    // Setting the same lines again costs no repaint.
    if (lines != lines_) {
        lines_ = std::move(lines);
        Invalidate();
    }
}

ui::Rect EditorSidebar::PieceRect(std::size_t index) const {
    // Row by row, four to a row: index 5 is column 1 of row 1.
    const int column = static_cast<int>(index) % kPerRow;
    const int row = static_cast<int>(index) / kPerRow;
    const int left = (Width() - kPerRow * kPieceWidth) / 2;
    return {left + column * kPieceWidth, kPadding + row * kPieceHeight, kPieceWidth, kPieceHeight};
}

void EditorSidebar::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    for (std::size_t i = 0; i < std::size(kPalettePieces); ++i) {
        if (PieceRect(i).Contains({x, y})) {
            // Chosen before the callback runs, so a handler that reads Chosen() gets the new
            // piece.
            Choose(kPalettePieces[i]);
            if (OnChoose) {
                OnChoose(kPalettePieces[i]);
            }
            return;
        }
    }
    Control::MouseDown(button, shift, x, y);
}

void EditorSidebar::Paint(ui::Canvas& canvas) {
    const ui::Rect all = ClientRect();
    const ui::Color ink = FontColor();
    canvas.FillRect(all, BackColor());
    canvas.FrameRect(all, ink);
    const ui::Bitmap& sheet = bitmaps_.SheetFor(kTile);
    for (std::size_t i = 0; i < std::size(kPalettePieces); ++i) {
        const char piece = kPalettePieces[i];
        const ui::Rect box = PieceRect(i);
        // A 24-pixel tile in a 34 by 40 box leaves 5 pixels at each side and 14 below for the
        // label.
        const ui::Rect tile{box.left + (box.width - kTile) / 2, box.top + 2, kTile, kTile};
        if (const auto shown = TileOfPiece(piece)) {
            canvas.CopyRect(tile, sheet, render::TileRect(kTile, *shown));
            // The small square sets these two apart from '$' and '@'.
            if (piece == '*' || piece == '+') {
                canvas.FillRect({tile.left + 1, tile.top + 1, 5, 5}, ui::Color{0, 0, 0});
                canvas.FillRect({tile.left + 2, tile.top + 2, 3, 3}, ui::Color{255, 255, 255});
            }
        } else {
            canvas.FrameRect(tile, ink);
        }
        const std::string label = piece == ' ' ? "spc" : std::string(1, piece);
        canvas.TextRect({box.left, tile.Bottom(), box.width, box.Bottom() - tile.Bottom()}, label, ink, false,
                        ui::TextAlign::Center);
        if (piece == chosen_) {
            canvas.FrameRect(box, ink);
            canvas.FrameRect({box.left + 1, box.top + 1, box.width - 2, box.height - 2}, ink);
        }
    }
    // With eight pieces in two rows the palette ends at y 86, so the text starts at 92.
    int y = PieceRect(std::size(kPalettePieces) - 1).Bottom() + kPadding;
    const int width = all.width - 2 * kPadding;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The same weight goes to BreakLine and TextRect, as bold text measures differently.
        const bool bold = i == 0;
        for (const std::string& piece : BreakLine(lines_[i], width, bold)) {
            canvas.TextRect({kPadding, y, width, kLineHeight}, piece, ink, bold, ui::TextAlign::Left);
            y += kLineHeight;
        }
        y += 3;
    }
}

}  // namespace bp::shell
