// Decoding JPEG pictures (baseline and progressive) into bitmaps at their natural size.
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

}  // namespace bp::ui
