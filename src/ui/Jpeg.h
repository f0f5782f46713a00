// Decoding JPEG pictures (baseline and progressive) into bitmaps at their natural size.
#pragma once

#include <cstdint>
#include <span>

#include "ui/Bitmap.h"

namespace bp::ui {

// Raises ui::Error for anything that is not a whole, clean JPEG picture (corrupt-data warnings count
// as failure) or that is larger than Bitmap::kMaxSide on a side.
Bitmap DecodeJpeg(std::span<const std::uint8_t> data);

}  // namespace bp::ui
