// A rectangular container filled with its colour, optionally with a one-pixel border. Its children are
// clipped to it, which is how the game hides the scroll bar of a list box wider than its holder.
#pragma once

#include "ui/Control.h"

namespace bp::ui {

class Panel : public Control {
  public:
    explicit Panel(std::string name) : Control(std::move(name)) {}

    bool Border() const { return border_; }
    void SetBorder(bool on);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color c);

  protected:
    void Paint(Canvas& canvas) override;

  private:
    bool border_ = false;
    Color borderColor_ = colors::kBlack;
};

}  // namespace bp::ui
