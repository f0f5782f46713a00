// A picture surface. Its picture is a bitmap made at the control's size the first time it is painted or
// asked for, painted at the top-left corner (or stretched over the control). A surface may instead show a
// small tile repeated over the whole control, which needs no control-sized bitmap until code asks for one,
// or have its drawing put off until it is first shown. Code draws on it through
// Canvas(), which reports exactly the drawn area as dirty, so a moved ball repaints only its cells.
#pragma once

#include <functional>
#include <optional>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Control.h"

namespace bp::ui {

class Image;

// Drawing on an image's picture; every call invalidates the rectangle it touched.
class ImageCanvas {
  public:
    explicit ImageCanvas(Image& image);

    void Draw(int x, int y, const Bitmap& src);
    void CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect);
    void FillRect(const Rect& r, Color c);
    void FrameRect(const Rect& r, Color c);
    void HLine(int x, int y, int length, Color c);
    void VLine(int x, int y, int length, Color c);
    void GradientRect(const Rect& r, Color top, Color bottom);
    void TextOut(int x, int y, std::string_view cp1250, Color c, bool bold = false);
    void TextRect(const Rect& box, std::string_view cp1250, Color c, bool bold, TextAlign align);

  private:
    Image* image_;
    Canvas canvas_;
};

class Image : public Control {
  public:
    explicit Image(std::string name) : Control(std::move(name)) {}

    // The picture, made black at the control's size on first use.
    Bitmap& Picture();
    // Replaces the picture (its size is its own) and repaints the control.
    void SetPicture(Bitmap picture);
    // Shows the tile repeated from the top-left corner over the whole control, whatever its size. The
    // picture is made from the tiles only when Picture() or Canvas() is asked for; until then painting
    // copies straight from the tile. An empty tile shows a black control.
    void SetTiled(Bitmap tile);
    // Draws on the picture later, when it is first painted or asked for, so a surface that stays hidden
    // costs neither the drawing nor the picture's memory. `draw` gets the picture as Picture() would
    // give it without this call (made black at the control's size, or the one already there), and
    // changes no pixel outside `area`. A drawing still waiting is done first, unless this one covers it.
    void DrawLater(const Rect& area, std::function<void(Bitmap&)> draw);
    // The size the picture has, or will have when it is made.
    Size PictureSize() const;
    ImageCanvas Canvas() { return ImageCanvas(*this); }
    // Reports a changed area of the picture (picture pixels) after drawing on Picture() directly.
    void PictureChanged(const Rect& pictureRect);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

  protected:
    void Paint(bp::ui::Canvas& canvas) override;

  private:
    void PaintTiles(bp::ui::Canvas& canvas, const Bitmap& tile) const;

    std::optional<Bitmap> picture_;
    std::optional<Bitmap> tile_;  // shown instead of picture_ until the picture is asked for
    std::function<void(Bitmap&)> pendingDraw_;
    Rect pendingArea_;  // what the waiting drawings change
    bool stretch_ = false;
};

}  // namespace bp::ui
