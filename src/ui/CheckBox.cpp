// Check box state and painting.
#include "ui/CheckBox.h"

namespace bp::ui {

// The setters ignore an unchanged value; otherwise they store it and request a repaint, and Paint
// draws from the stored state. Click goes through SetChecked, so OnClick runs after the new value
// is in place and can read it from Checked.
void CheckBox::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    Invalidate();
    if (OnClick)
        OnClick();
}

void CheckBox::SetCaption(std::string cp1250) {
    if (cp1250 == caption_)
        return;
    caption_ = std::move(cp1250);
    Invalidate();
}

void CheckBox::Paint(Canvas& canvas) {
    const int top = (Height() - kBoxSize) / 2;
    const Rect box{0, top, kBoxSize, kBoxSize};
    const Color ink = Enabled() ? colors::kBlack : kGrayText;
    canvas.FillRect(box, Enabled() ? colors::kWhite : kButtonFace);
    canvas.FrameRect(box, Color{128, 128, 128});
    if (checked_) {
        // A tick of two strokes, three pixels thick.
        for (int t = 0; t < 3; ++t) {
            // With top at 0, the short stroke runs from (3, 5) to (5, 7) and the long one climbs
            // from (5, 7) to (9, 3).
            for (int i = 0; i < 3; ++i)
                canvas.FillRect({3 + i, top + 5 + i + t, 1, 1}, ink);
            for (int i = 0; i < 5; ++i)
                canvas.FillRect({5 + i, top + 7 - i + t, 1, 1}, ink);
        }
    }
    if (!caption_.empty()) {
        canvas.TextRect({kBoxSize + 4, 0, Width() - kBoxSize - 4, Height()}, caption_,
                        Enabled() ? FontColor() : kGrayText, false, TextAlign::Left);
    }
}

}  // namespace bp::ui
