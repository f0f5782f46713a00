// A picture surface. Its picture is a bitmap made at the control's size the first time it is painted or
// asked for, painted at the top-left corner (or stretched over the control). Code draws on it through
// Canvas(), which reports exactly the drawn area as dirty, so a moved ball repaints only its cells.
#pragma once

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
    ImageCanvas Canvas() { return ImageCanvas(*this); }
    // Reports a changed area of the picture (picture pixels) after drawing on Picture() directly.
    void PictureChanged(const Rect& pictureRect);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

  protected:
    void Paint(bp::ui::Canvas& canvas) override;

  private:
    std::optional<Bitmap> picture_;
    bool stretch_ = false;
};

}  // namespace bp::ui
