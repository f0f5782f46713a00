// Clipped drawing onto a bitmap: pictures copied 1:1 or stretched, fills, lines, gradients and text.
// Row copies use memcpy because whole-window repaints and per-move cell updates go through here.
#include "ui/Canvas.h"

#include <cstring>
#include <vector>

#include "ui/Text.h"

namespace bp::ui {

namespace {

void FillPixels(std::uint8_t* row, int count, Color c) {
    for (int i = 0; i < count; ++i) {
        row[i * 3] = c.r;
        row[i * 3 + 1] = c.g;
        row[i * 3 + 2] = c.b;
    }
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(from +
                                     ((to - from) * step + (to >= from ? steps / 2 : -steps / 2)) / steps);
}

// Nearest-neighbour source index for destination offset i when n destination pixels show m source
// pixels: floor(i * m / n), so the first destination pixel always shows the first source pixel.
int ScaledIndex(int i, int m, int n) {
    return static_cast<int>(static_cast<long long>(i) * m / n);
}

// The destination span [lo, hi) whose scaled source index falls inside [srcLo, srcHi).
// The mapping is monotonic, so the valid part of the span is one contiguous run.
void NarrowToSource(int& lo, int& hi, int dstStart, int dstLen, int srcStart, int srcLen, int srcLo,
                    int srcHi) {
    while (lo < hi) {
        const int s = srcStart + ScaledIndex(lo - dstStart, srcLen, dstLen);
        if (s >= srcLo && s < srcHi)
            break;
        ++lo;
    }
    while (hi > lo) {
        const int s = srcStart + ScaledIndex(hi - 1 - dstStart, srcLen, dstLen);
        if (s >= srcLo && s < srcHi)
            break;
        --hi;
    }
}

// area: destination pixels in the target, all of whose sources lie inside src; srcCorner: the
// source of area's top-left pixel.
void CopyUnscaled(Bitmap& target, const Rect& area, const Bitmap& src, Point srcCorner) {
    const std::size_t bytes = static_cast<std::size_t>(area.width) * 3;
    for (int i = 0; i < area.height; ++i) {
        std::memcpy(target.Row(area.top + i) + area.left * 3, src.Row(srcCorner.y + i) + srcCorner.x * 3,
                    bytes);
    }
}

// area as above; dst and srcRect: the whole destination rectangle (target pixels) and the source
// rectangle it shows, which fix the scale.
void CopyStretched(Bitmap& target, const Rect& area, const Rect& dst, const Bitmap& src,
                   const Rect& srcRect) {
    std::vector<int> srcOffset(static_cast<std::size_t>(area.width));
    for (int i = 0; i < area.width; ++i) {
        srcOffset[static_cast<std::size_t>(i)] =
            (srcRect.left + ScaledIndex(area.left + i - dst.left, srcRect.width, dst.width)) * 3;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 3;
    int previousSy = -1;
    for (int y = area.top; y < area.Bottom(); ++y) {
        const int sy = srcRect.top + ScaledIndex(y - dst.top, srcRect.height, dst.height);
        std::uint8_t* out = target.Row(y) + area.left * 3;
        if (sy == previousSy) {
            // Enlarging repeats source rows: reuse the row just produced.
            std::memcpy(out, target.Row(y - 1) + area.left * 3, rowBytes);
            continue;
        }
        const std::uint8_t* in = src.Row(sy);
        for (const int offset : srcOffset) {
            out[0] = in[offset];
            out[1] = in[offset + 1];
            out[2] = in[offset + 2];
            out += 3;
        }
        previousSy = sy;
    }
}

// The clip cut to the target as it is now: a canvas may outlive a resize of its bitmap, and must
// then still never write outside it.
Rect LiveClip(const Bitmap& target, const Rect& clip) {
    return clip.Intersect(target.Bounds());
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(&target), origin_{0, 0}, clip_(target.Bounds()) {}

Canvas::Canvas(Bitmap& target, Point origin, const Rect& clip)
    : target_(&target), origin_(origin), clip_(clip.Intersect(target.Bounds())) {}

Canvas Canvas::Sub(const Rect& area) const {
    const Rect inTarget = area.Offset(origin_.x, origin_.y);
    return Canvas(*target_, {inTarget.left, inTarget.top}, clip_.Intersect(inTarget));
}

void Canvas::Draw(int x, int y, const Bitmap& src) {
    CopyRect({x, y, src.Width(), src.Height()}, src, src.Bounds());
}

void Canvas::CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect) {
    if (dst.Empty() || srcRect.Empty() || src.Empty())
        return;
    // Copying a bitmap onto itself would read pixels already overwritten; work from a snapshot.
    if (&src == target_) {
        const Bitmap snapshot = src;
        CopyRect(dst, snapshot, srcRect);
        return;
    }
    const Rect d = dst.Offset(origin_.x, origin_.y);
    const Rect visible = d.Intersect(LiveClip(*target_, clip_));
    if (visible.Empty())
        return;

    int x0 = visible.left, x1 = visible.Right();
    int y0 = visible.top, y1 = visible.Bottom();
    NarrowToSource(x0, x1, d.left, d.width, srcRect.left, srcRect.width, 0, src.Width());
    NarrowToSource(y0, y1, d.top, d.height, srcRect.top, srcRect.height, 0, src.Height());
    if (x0 >= x1 || y0 >= y1)
        return;

    const Rect area{x0, y0, x1 - x0, y1 - y0};
    if (d.width == srcRect.width && d.height == srcRect.height) {
        CopyUnscaled(*target_, area, src, {srcRect.left + (x0 - d.left), srcRect.top + (y0 - d.top)});
    } else {
        CopyStretched(*target_, area, d, src, srcRect);
    }
}

void Canvas::FillRect(const Rect& r, Color c) {
    const Rect visible = r.Offset(origin_.x, origin_.y).Intersect(LiveClip(*target_, clip_));
    if (visible.Empty())
        return;
    std::uint8_t* first = target_->Row(visible.top) + visible.left * 3;
    FillPixels(first, visible.width, c);
    const std::size_t bytes = static_cast<std::size_t>(visible.width) * 3;
    for (int y = visible.top + 1; y < visible.Bottom(); ++y) {
        std::memcpy(target_->Row(y) + visible.left * 3, first, bytes);
    }
}

void Canvas::FrameRect(const Rect& r, Color c) {
    if (r.Empty())
        return;
    HLine(r.left, r.top, r.width, c);
    HLine(r.left, r.Bottom() - 1, r.width, c);
    VLine(r.left, r.top, r.height, c);
    VLine(r.Right() - 1, r.top, r.height, c);
}

void Canvas::HLine(int x, int y, int length, Color c) {
    FillRect({x, y, length, 1}, c);
}

void Canvas::VLine(int x, int y, int length, Color c) {
    FillRect({x, y, 1, length}, c);
}

void Canvas::GradientRect(const Rect& r, Color top, Color bottom) {
    if (r.Empty())
        return;
    const int steps = r.height - 1;
    for (int i = 0; i < r.height; ++i) {
        const Color row = steps == 0 ? top
                                     : Color{Mix(top.r, bottom.r, i, steps), Mix(top.g, bottom.g, i, steps),
                                             Mix(top.b, bottom.b, i, steps)};
        FillRect({r.left, r.top + i, r.width, 1}, row);
    }
}

void Canvas::TextOut(int x, int y, std::string_view cp1250, Color c, bool bold) {
    if (cp1250.empty() || clip_.Empty())
        return;
    Font::Window().Draw(*target_, x + origin_.x, y + origin_.y, cp1250, c, bold, clip_);
}

void Canvas::TextRect(const Rect& box, std::string_view cp1250, Color c, bool bold, TextAlign align) {
    const Rect boxClip = box.Offset(origin_.x, origin_.y).Intersect(LiveClip(*target_, clip_));
    if (cp1250.empty() || boxClip.Empty())
        return;
    Font& font = Font::Window();
    const Size size = font.Measure(cp1250, bold);
    int x = box.left;
    if (align == TextAlign::Center)
        x = box.left + (box.width - size.width) / 2;
    if (align == TextAlign::Right)
        x = box.Right() - size.width;
    const int y = box.top + (box.height - size.height) / 2;
    font.Draw(*target_, x + origin_.x, y + origin_.y, cp1250, c, bold, boxClip);
}

}  // namespace bp::ui
