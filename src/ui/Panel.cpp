// Panel painting.
#include "ui/Panel.h"

namespace bp::ui {

void Panel::SetBorder(bool on) {
    if (on == border_)
        return;
    border_ = on;
    Invalidate();
}

void Panel::SetBorderColor(Color c) {
    if (c == borderColor_)
        return;
    borderColor_ = c;
    Invalidate();
}

void Panel::Paint(Canvas& canvas) {
    canvas.FillRect(ClientRect(), BackColor());
    // Drawn after the fill, which covers the whole client area and would otherwise paint over the
    // border. Children play no part here.
    if (border_)
        canvas.FrameRect(ClientRect(), borderColor_);
}

}  // namespace bp::ui
