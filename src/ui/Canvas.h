// Drawing onto a bitmap through an origin and a clip rectangle, so a control can paint in its own
// coordinates into the form's framebuffer without ever writing outside its area.
#pragma once

#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace bp::ui {

enum class TextAlign { Left, Center, Right };

class Canvas {
  public:
    // Draws onto the whole target, origin at its top-left corner.
    explicit Canvas(Bitmap& target);
    // Draws onto the target with (0, 0) mapped to origin, clipped to clip (in target pixels).
    Canvas(Bitmap& target, Point origin, const Rect& clip);

    // A canvas for a child area given in this canvas's coordinates: origin moved, clip narrowed.
    Canvas Sub(const Rect& area) const;

    Bitmap& Target() const { return *target_; }
    Point Origin() const { return origin_; }
    Rect Clip() const { return clip_; }  // in target pixels

    // The whole source bitmap, unscaled, with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& src);
    // The source rectangle onto the destination rectangle, stretched (nearest neighbour) when their
    // sizes differ. Parts of the source rectangle outside the source bitmap are not read.
    void CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect);

    void FillRect(const Rect& r, Color c);
    void FrameRect(const Rect& r, Color c);  // one-pixel outline inside r
    void HLine(int x, int y, int length, Color c);
    void VLine(int x, int y, int length, Color c);
    // Vertical gradient from top colour to bottom colour.
    void GradientRect(const Rect& r, Color top, Color bottom);

    // Text in the window font (Windows-1250 bytes), top-left of the text box at (x, y).
    void TextOut(int x, int y, std::string_view cp1250, Color c, bool bold = false);
    // Text placed in a box by alignment, vertically centred.
    void TextRect(const Rect& box, std::string_view cp1250, Color c, bool bold, TextAlign align);

  private:
    Bitmap* target_;
    Point origin_;
    Rect clip_;
};

}  // namespace bp::ui
