// A tick box with an optional caption to its right. A click flips the tick and then runs OnClick;
// setting Checked from code runs OnClick only when the value changes.
#pragma once

#include <string>

#include "ui/Control.h"

namespace bp::ui {

class CheckBox : public Control {
  public:
    static constexpr int kBoxSize = 13;

    explicit CheckBox(std::string name) : Control(std::move(name)) {}

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string cp1250);

    void Click() override { SetChecked(!checked_); }
    bool ClickOnDoublePress() const override { return true; }

  protected:
    void Paint(Canvas& canvas) override;

  private:
    bool checked_ = false;
    std::string caption_;
};

}  // namespace bp::ui
