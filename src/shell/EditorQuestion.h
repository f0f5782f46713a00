// The box the editor shows before leaving a changed level: the question and its two answers, which
// Enter and Esc give as well as a click. Painted in the skin's list colours.
#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace bp::shell {

class EditorQuestion : public ui::Control {
  public:
    explicit EditorQuestion(std::string name);

    // The texts (Windows-1250), and the box centred in `area` (its parent's coordinates).
    void Ask(std::string question, std::string discard, std::string keep, const ui::Rect& area);

    std::function<void()> OnDiscard;
    std::function<void()> OnKeep;

    void MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;

  protected:
    void Paint(ui::Canvas& canvas) override;

  private:
    ui::Rect AnswerRect(int index) const;

    std::string question_;
    std::string discard_;
    std::string keep_;
};

}  // namespace bp::shell
