// A push button painted with a vertical gradient of its face colour (SetColor). The caption is black or
// white, whichever stands out from the face; the face lights up under the pointer and sinks while pressed.
#pragma once

#include <string>

#include "ui/Control.h"

namespace bp::ui {

class Button : public Control {
  public:
    explicit Button(std::string name) : Control(std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string cp1250);
    bool Hovered() const { return hovered_; }

    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    bool ClickOnDoublePress() const override { return true; }

  protected:
    void Paint(Canvas& canvas) override;

  private:
    std::string caption_;
    bool hovered_ = false;
    bool pressed_ = false;
};

// Black or white, whichever reads better on the given face.
Color ContrastingText(Color face);

}  // namespace bp::ui
