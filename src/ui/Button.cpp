// Push button painting and its hover and pressed looks.
#include "ui/Button.h"

#include <algorithm>
#include <cstdlib>

namespace bp::ui {
namespace {

// Moves each channel towards white (amount > 0) or black (amount < 0) by |amount| of 256.
Color Shade(Color c, int amount) {
    const auto mix = [amount](std::uint8_t v) {
        const int target = amount > 0 ? 255 : 0;
        const int a = std::abs(amount);
        // With |amount| up to 256 the result stays within 0 to 255: 128 shaded by 48 gives 128 +
        // 127 * 48 / 256 = 151, and by -64 gives 96.
        return static_cast<std::uint8_t>(v + (target - v) * a / 256);
    };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

}  // namespace

Color ContrastingText(Color face) {
    // Perceived brightness with the usual weights of red, green and blue.
    const int luma = (face.r * 299 + face.g * 587 + face.b * 114) / 1000;
    // The weights sum to 1000, so luma stays within 0 to 255; a grey of 127 gets white text, 128
    // black.
    return luma < 128 ? colors::kWhite : colors::kBlack;
}

void Button::SetCaption(std::string cp1250) {
    if (cp1250 == caption_)
        return;
    caption_ = std::move(cp1250);
    Invalidate();
}

void Button::MouseEnter() {
    hovered_ = true;
    Invalidate();
}

void Button::MouseLeave() {
    // pressed_ is left set, so a MouseEnter before the left button's release makes the face sink
    // again.
    hovered_ = false;
    Invalidate();
}

void Button::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        pressed_ = true;
        Invalidate();
    }
    Control::MouseDown(button, shift, x, y);
}

void Button::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) {
        pressed_ = false;
        Invalidate();
    }
    Control::MouseUp(button, shift, x, y);
}

void Button::Paint(Canvas& canvas) {
    const Color face = hovered_ ? Shade(BackColor(), 48) : BackColor();
    const bool sunk = pressed_ && hovered_;
    const Color light = Shade(face, 96);
    const Color dark = Shade(face, -64);
    const Rect r = ClientRect();
    canvas.GradientRect(r, sunk ? dark : light, sunk ? light : dark);
    canvas.FrameRect(r, Shade(face, -128));
    // Contrast is judged on the hovered face, so lighting can flip the caption: grey 110 takes
    // white text, but lit to 137 it takes black.
    const Color text = Enabled() ? ContrastingText(face) : kGrayText;
    // The text box moves without shrinking, so the centred caption shifts a full pixel right and
    // down.
    const int shift = sunk ? 1 : 0;
    canvas.TextRect({shift, shift, r.width, r.height}, caption_, text, false, TextAlign::Center);
}

}  // namespace bp::ui
