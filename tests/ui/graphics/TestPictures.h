// Small helpers shared by the graphics tests: pictures whose every pixel tells where it came from.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Color.h"

namespace bp::ui::test {

// Each pixel holds its own coordinates (red = x, green = y), so a copied pixel shows its source.
inline Bitmap CoordinatePicture(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            b.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200});
        }
    }
    return b;
}

inline Bitmap Filled(int width, int height, Color c) {
    Bitmap b(width, height);
    b.Fill(c);
    return b;
}

}  // namespace bp::ui::test
