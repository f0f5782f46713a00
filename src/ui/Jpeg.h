// Decoding JPEG pictures (baseline and progressive) into bitmaps at their natural size, or straight onto
// a bitmap that is already there.
#pragma once

#include <cstdint>
#include <span>

#include "ui/Bitmap.h"

namespace bp::ui {

// The most pixels one picture may have (4096 x 4096): more than any skin needs, and checked against the
// header before anything is allocated, so that a tiny file cannot demand hundreds of megabytes.
inline constexpr std::int64_t kMaxPicturePixels = 4096LL * 4096;

// Raises ui::Error for anything that is not a whole, clean JPEG picture (corrupt-data warnings count
// as failure), that is larger than Bitmap::kMaxSide on a side, or whose header declares more than
// maxPixels pixels (nothing is decoded then).
Bitmap DecodeJpeg(std::span<const std::uint8_t> data, std::int64_t maxPixels = kMaxPicturePixels);

// Decodes straight into an existing bitmap, the picture's top-left corner at the bitmap's, keeping the
// bitmap's size: what lies outside it is cut off, what the picture does not cover keeps its pixels.
// Saves the whole-picture bitmap DecodeJpeg makes. Fails as DecodeJpeg does; the bitmap may then hold
// part of the picture.
void DecodeJpegOnto(std::span<const std::uint8_t> data, Bitmap& target,
                    std::int64_t maxPixels = kMaxPicturePixels);

}  // namespace bp::ui
