// Decorative lines: a raised frame around a group of controls, or a single separator line along the top.
// The inside is left alone, so whatever lies under the bevel shows through.
#pragma once

#include "ui/Control.h"

namespace bp::ui {

enum class BevelShape { Frame, TopLine };

class Bevel : public Control {
  public:
    explicit Bevel(std::string name);

    BevelShape Shape() const { return shape_; }
    void SetShape(BevelShape shape);
    // The lit edges (top and left); the colour of the control (SetColor) is the shaded edges'.
    Color HighlightColor() const { return highlight_; }
    void SetHighlightColor(Color c);

  protected:
    void Paint(Canvas& canvas) override;

  private:
    BevelShape shape_ = BevelShape::Frame;
    Color highlight_ = colors::kWhite;
};

}  // namespace bp::ui
