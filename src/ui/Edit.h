// A single-line text field. Text is kept in Windows-1250; typed UTF-8 is converted and characters the code
// page cannot hold are refused. MaxLength limits what typing can add (0: no limit); typing replaces the
// selection, as after SelectAll.
#pragma once

#include <string>

#include "ui/Control.h"

namespace bp::ui {

class Edit : public Control {
  public:
    explicit Edit(std::string name);

    const std::string& Text() const { return text_; }
    // Code may set any text; the caret goes to its end.
    void SetText(std::string cp1250);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = std::max(0, length); }

    void SelectAll();
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    int CaretPos() const { return selStart_ + selLength_; }

    bool CanFocus() const override { return true; }
    bool WantsTextInput() const override { return true; }
    void KeyDown(std::uint16_t& key, ShiftState shift) override;
    void TextInput(std::string_view cp1250) override;
    bool ClickOnDoublePress() const override { return true; }

  protected:
    void Paint(Canvas& canvas) override;

  private:
    void DeleteSelection();
    void PlaceCaret(int pos);

    std::string text_;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace bp::ui
