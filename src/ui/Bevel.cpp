// Bevel painting: shade below and right, light above and left, as a raised edge looks.
#include "ui/Bevel.h"

namespace bp::ui {

Bevel::Bevel(std::string name) : Control(std::move(name)) {
    SetColor(Color{128, 128, 128});
}

void Bevel::SetShape(BevelShape shape) {
    if (shape == shape_)
        return;
    shape_ = shape;
    Invalidate();
}

void Bevel::SetHighlightColor(Color c) {
    if (c == highlight_)
        return;
    highlight_ = c;
    Invalidate();
}

void Bevel::Paint(Canvas& canvas) {
    const int w = Width();
    const int h = Height();
    if (shape_ == BevelShape::TopLine) {
        canvas.HLine(0, 0, w, BackColor());
        canvas.HLine(0, 1, w, highlight_);
        return;
    }
    canvas.HLine(0, 0, w, highlight_);
    canvas.VLine(0, 0, h, highlight_);
    canvas.HLine(0, h - 1, w, BackColor());
    canvas.VLine(w - 1, 0, h, BackColor());
}

}  // namespace bp::ui
