// Picture surfaces and the canvas that keeps their dirty areas exact.
#include "ui/Image.h"

#include "ui/Text.h"

namespace bp::ui {

ImageCanvas::ImageCanvas(Image& image) : image_(&image), canvas_(image.Picture()) {}

void ImageCanvas::Draw(int x, int y, const Bitmap& src) {
    canvas_.Draw(x, y, src);
    image_->PictureChanged({x, y, src.Width(), src.Height()});
}

void ImageCanvas::CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect) {
    canvas_.CopyRect(dst, src, srcRect);
    image_->PictureChanged(dst);
}

void ImageCanvas::FillRect(const Rect& r, Color c) {
    canvas_.FillRect(r, c);
    image_->PictureChanged(r);
}

void ImageCanvas::FrameRect(const Rect& r, Color c) {
    canvas_.FrameRect(r, c);
    image_->PictureChanged(r);
}

void ImageCanvas::HLine(int x, int y, int length, Color c) {
    canvas_.HLine(x, y, length, c);
    image_->PictureChanged({x, y, length, 1});
}

void ImageCanvas::VLine(int x, int y, int length, Color c) {
    canvas_.VLine(x, y, length, c);
    image_->PictureChanged({x, y, 1, length});
}

void ImageCanvas::GradientRect(const Rect& r, Color top, Color bottom) {
    canvas_.GradientRect(r, top, bottom);
    image_->PictureChanged(r);
}

void ImageCanvas::TextOut(int x, int y, std::string_view cp1250, Color c, bool bold) {
    canvas_.TextOut(x, y, cp1250, c, bold);
    const Size size = Font::Window().Measure(cp1250, bold);
    image_->PictureChanged({x, y, size.width, size.height});
}

void ImageCanvas::TextRect(const Rect& box, std::string_view cp1250, Color c, bool bold, TextAlign align) {
    canvas_.TextRect(box, cp1250, c, bold, align);
    image_->PictureChanged(box);
}

Bitmap& Image::Picture() {
    if (!picture_)
        picture_.emplace(Width(), Height());
    if (tile_) {
        // From here on the picture (made just now, so black) is what is shown and drawn on.
        const Bitmap tile = *std::move(tile_);
        tile_.reset();
        bp::ui::Canvas canvas(*picture_);
        PaintTiles(canvas, tile);
    }
    if (pendingDraw_) {
        const auto draw = std::move(pendingDraw_);
        pendingDraw_ = nullptr;
        draw(*picture_);
    }
    return *picture_;
}

void Image::SetPicture(Bitmap picture) {
    picture_ = std::move(picture);
    tile_.reset();
    pendingDraw_ = nullptr;
    Invalidate();
}

void Image::SetTiled(Bitmap tile) {
    tile_ = std::move(tile);
    picture_.reset();
    pendingDraw_ = nullptr;
    Invalidate();
}

void Image::DrawLater(const Rect& area, std::function<void(Bitmap&)> draw) {
    // What the tiles show is what the drawing goes onto; and a waiting drawing this one does not cover
    // is done now, so that drawings keep their order and never pile up.
    if (tile_ || (pendingDraw_ && pendingArea_.Union(area) != area))
        Picture();
    pendingDraw_ = std::move(draw);
    pendingArea_ = area;
    Invalidate();
}

Size Image::PictureSize() const {
    if (picture_)
        return {picture_->Width(), picture_->Height()};
    return {Width(), Height()};
}

void Image::PaintTiles(bp::ui::Canvas& canvas, const Bitmap& tile) const {
    if (tile.Empty())
        return;
    const int w = tile.Width();
    const int h = tile.Height();
    // Only the tiles the clip reaches are copied, so a small repaint stays small.
    const Point o = canvas.Origin();
    const Rect wanted = canvas.Clip().Offset(-o.x, -o.y).Intersect(ClientRect());
    if (wanted.Empty())
        return;
    for (int y = wanted.top / h * h; y < wanted.Bottom(); y += h) {
        for (int x = wanted.left / w * w; x < wanted.Right(); x += w)
            canvas.Draw(x, y, tile);
    }
}

void Image::PictureChanged(const Rect& pictureRect) {
    if (stretch_) {
        Invalidate();
        return;
    }
    Invalidate(pictureRect.Intersect(Picture().Bounds()));
}

void Image::SetStretch(bool on) {
    if (on == stretch_)
        return;
    stretch_ = on;
    Invalidate();
}

void Image::Paint(bp::ui::Canvas& canvas) {
    if (tile_) {
        if (tile_->Empty())
            canvas.FillRect(ClientRect(), colors::kBlack);
        PaintTiles(canvas, *tile_);
        return;
    }
    const Bitmap& picture = Picture();
    if (picture.Empty())
        return;
    if (stretch_) {
        canvas.CopyRect(ClientRect(), picture, picture.Bounds());
        return;
    }
    // Only the part the clip lets through is copied: a three-cell update must not touch the whole picture.
    const Point o = canvas.Origin();
    const Rect wanted = canvas.Clip().Offset(-o.x, -o.y).Intersect(picture.Bounds()).Intersect(ClientRect());
    if (!wanted.Empty())
        canvas.CopyRect(wanted, picture, wanted);
}

}  // namespace bp::ui
