// The in-memory 24-bit picture: size checks, resizing that keeps the old content, filling.
#include "ui/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/Error.h"
#include "ui/Prefault.h"

namespace bp::ui {

namespace {

// A bad size must fail loudly before any allocation: a skin file or a corrupt picture can ask for
// anything, and a huge vector would take the whole machine down.
void CheckSize(int width, int height) {
    if (width < 0 || height < 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
        throw Error("Invalid bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                    " (each side must be between 0 and " + std::to_string(Bitmap::kMaxSide) + ")");
    }
}

std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
    CheckSize(width, height);
    pixels_ = decltype(pixels_)(ByteCount(width, height));  // zero from the allocator
    width_ = width;
    height_ = height;
}

void Bitmap::Resize(int width, int height) {
    CheckSize(width, height);
    if (width == width_ && height == height_)
        return;
    decltype(pixels_) resized(ByteCount(width, height));  // zero from the allocator
    const int keptRows = std::min(height, height_);
    const std::size_t keptBytes = static_cast<std::size_t>(std::min(width, width_)) * 3;
    for (int y = 0; y < keptRows && keptBytes > 0; ++y) {
        std::memcpy(&resized[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3], Row(y),
                    keptBytes);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

void Bitmap::Fill(Color c) {
    if (Empty())
        return;
    PrefaultRows(0, height_);
    std::uint8_t* row = Row(0);
    for (int x = 0; x < width_; ++x) {
        row[x * 3] = c.r;
        row[x * 3 + 1] = c.g;
        row[x * 3 + 2] = c.b;
    }
    const std::size_t stride = static_cast<std::size_t>(Stride());
    for (int y = 1; y < height_; ++y)
        std::memcpy(Row(y), row, stride);
}

Bitmap::RowSpan Bitmap::RowsInside(int top, int count, int height) {
    const long long first = std::clamp<long long>(top, 0, std::max(height, 0));
    const long long end =
        std::clamp<long long>(static_cast<long long>(top) + std::max(count, 0), first, std::max(height, 0));
    return {static_cast<int>(first), static_cast<int>(end)};
}

void Bitmap::PrefaultRows(int top, int count) {
    const RowSpan rows = RowsInside(top, count, height_);
    if (rows.first == rows.end)
        return;
    PrefaultForWriting(Row(rows.first),
                       static_cast<std::size_t>(rows.end - rows.first) * static_cast<std::size_t>(Stride()));
}

}  // namespace bp::ui
