// The window font: the system sans face at 11 pixels, regular and bold. Measuring and drawing
// take Windows-1250 text; rendered strings are cached.
#pragma once

#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace bp::ui {

class Font {
  public:
    // The process-wide window font, opened on first use (found through fontconfig).
    // Raises ui::Error when no usable font file exists.
    static Font& Window();

    virtual ~Font() = default;
    virtual Size Measure(std::string_view cp1250, bool bold) = 0;
    virtual int LineHeight(bool bold) = 0;
    // Blends the text onto target with its box's top-left corner at (x, y), nothing outside clip.
    virtual void Draw(Bitmap& target, int x, int y, std::string_view cp1250, Color c, bool bold,
                      const Rect& clip) = 0;
};

}  // namespace bp::ui
