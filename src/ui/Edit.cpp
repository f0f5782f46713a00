// Edit field: typing, deleting, caret movement and painting.
#include "ui/Edit.h"

#include <algorithm>

#include "ui/Text.h"

namespace bp::ui {
namespace {

// Edits a line of single-byte characters, so byte offsets serve directly as caret positions. The
// selection is a start and a length with the caret at its end; a length of 0 means a plain caret
// at selStart_. Typing and deleting change the text, then set the caret through PlaceCaret or
// repaint, and Paint measures text prefixes to find where caret and highlight go.
constexpr int kTextIndent = 2;

}  // namespace

Edit::Edit(std::string name) : Control(std::move(name)) {
    SetColor(colors::kWhite);
    SetCursor(CursorKind::Default);
}

void Edit::SetText(std::string cp1250) {
    text_ = std::move(cp1250);
    // Must follow the assignment, since the position is clamped to the current text. MaxLength is
    // not applied here.
    PlaceCaret(static_cast<int>(text_.size()));
    Invalidate();
}

void Edit::SelectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
    Invalidate();
}

void Edit::PlaceCaret(int pos) {
    // The clamp lets the arrow keys pass caret - 1 or caret + 1 unchecked; at the start, -1
    // becomes 0.
    selStart_ = std::clamp(pos, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    Invalidate();
}

void Edit::DeleteSelection() {
    if (selLength_ == 0)
        return;
    text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    selLength_ = 0;
    Invalidate();
}

void Edit::TextInput(std::string_view cp1250) {
    for (const char ch : cp1250) {
        // Control characters are not text; the keys that mean something arrive as key downs.
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            continue;
        // Comes before the length check so that the replaced text makes room: with a limit of 3
        // and "abc" selected, typing "xy" gives "xy". Skipped characters leave the selection
        // alone.
        DeleteSelection();
        if (maxLength_ > 0 && static_cast<int>(text_.size()) >= maxLength_)
            break;
        text_.insert(text_.begin() + selStart_, ch);
        PlaceCaret(selStart_ + 1);
    }
}

void Edit::KeyDown(std::uint16_t& key, ShiftState shift) {
    const int caret = CaretPos();
    switch (key) {
        case vk::kBack:
            if (selLength_ > 0) {
                DeleteSelection();
            } else if (selStart_ > 0) {
                text_.erase(static_cast<std::size_t>(selStart_ - 1), 1);
                PlaceCaret(selStart_ - 1);
            }
            break;
        case vk::kDelete:
            if (selLength_ > 0) {
                DeleteSelection();
            } else if (selStart_ < static_cast<int>(text_.size())) {
                text_.erase(static_cast<std::size_t>(selStart_), 1);
                Invalidate();
            }
            break;
        case vk::kLeft:
            // With a selection, the arrows collapse it to an edge instead of moving: with offsets
            // 1 to 3 selected, Left goes to 1 and Right to 3.
            PlaceCaret(selLength_ > 0 ? selStart_ : caret - 1);
            break;
        case vk::kRight:
            PlaceCaret(selLength_ > 0 ? caret : caret + 1);
            break;
        case vk::kHome:
            PlaceCaret(0);
            break;
        case vk::kEnd:
            PlaceCaret(static_cast<int>(text_.size()));
            break;
        default:
            if (key == vk::Letter('A') && shift.Keys() == ShiftState(Shift::Ctrl)) {
                SelectAll();
                break;
            }
            return;
    }
    // Zero tells the caller that the key was used; other keys return above with their value
    // intact.
    key = 0;
}

void Edit::Paint(Canvas& canvas) {
    canvas.FillRect(ClientRect(), BackColor());
    Font& font = Font::Window();
    const Rect box{kTextIndent, 0, std::max(0, Width() - 2 * kTextIndent), Height()};
    const Color color = Enabled() ? FontColor() : kGrayText;
    const std::string_view text = text_;
    const int lineHeight = font.LineHeight(false);
    const int top = (Height() - lineHeight) / 2;
    if (Focused() && selLength_ > 0) {
        const int x0 = font.Measure(text.substr(0, static_cast<std::size_t>(selStart_)), false).width;
        const int x1 = font.Measure(text.substr(0, static_cast<std::size_t>(CaretPos())), false).width;
        canvas.TextRect(box, text, color, false, TextAlign::Left);
        const Rect selection{kTextIndent + x0, top, x1 - x0, lineHeight};
        canvas.FillRect(selection, kHighlight);
        // Draws the whole text again, clipped to the highlight and shifted back so the letters
        // stay in place: with x0 at 20 the highlight starts at 22, and the text again at 2.
        canvas.Sub(selection).TextOut(-x0, 0, text, kHighlightText);
        return;
    }
    canvas.TextRect(box, text, color, false, TextAlign::Left);
    if (Focused()) {
        const int x = font.Measure(text.substr(0, static_cast<std::size_t>(CaretPos())), false).width;
        canvas.VLine(kTextIndent + x, top, lineHeight, color);
    }
}

}  // namespace bp::ui
