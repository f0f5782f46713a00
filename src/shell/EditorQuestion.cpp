// The editor's question before discarding changes.
#include "shell/EditorQuestion.h"

#include "ui/Canvas.h"

namespace bp::shell {
namespace {

// Shows a centred box with a question and two answers, and reports the one clicked. Ask stores the
// texts, places the box and shows it. Paint and MouseDown both take the answers' places from
// AnswerRect, so the drawn frames are the clickable areas. An answer only runs its callback;
// hiding the box is left to the caller.
constexpr int kWidth = 360;
constexpr int kHeight = 96;
constexpr int kAnswerWidth = 140;
constexpr int kAnswerHeight = 24;

}  // namespace

EditorQuestion::EditorQuestion(std::string name) : Control(std::move(name)) {
    StartHidden();
}

void EditorQuestion::Ask(std::string question, std::string discard, std::string keep, const ui::Rect& area) {
    question_ = std::move(question);
    discard_ = std::move(discard);
    keep_ = std::move(keep);
    SetBounds(area.left + (area.width - kWidth) / 2, area.top + (area.height - kHeight) / 2, kWidth, kHeight);
    SetVisible(true);
    Invalidate();
}

ui::Rect EditorQuestion::AnswerRect(int index) const {
    // The gap is (360 - 280) / 3 = 26, so the answers start at x 26 and 192.
    const int gap = (kWidth - 2 * kAnswerWidth) / 3;
    return {gap + index * (kAnswerWidth + gap), kHeight - kAnswerHeight - 14, kAnswerWidth, kAnswerHeight};
}

void EditorQuestion::MouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // Any mouse button answers. A click on an answer whose callback is unset goes to the base
    // class.
    if (AnswerRect(0).Contains({x, y}) && OnDiscard) {
        OnDiscard();
    } else if (AnswerRect(1).Contains({x, y}) && OnKeep) {
        OnKeep();
    } else {
        Control::MouseDown(button, shift, x, y);
    }
}

void EditorQuestion::Paint(ui::Canvas& canvas) {
    const ui::Rect all = ClientRect();
    const ui::Color ink = FontColor();
    canvas.FillRect(all, BackColor());
    canvas.FrameRect(all, ink);
    canvas.FrameRect({all.left + 2, all.top + 2, all.width - 4, all.height - 4}, ink);
    canvas.TextRect({10, 14, all.width - 20, 22}, question_, ink, true, ui::TextAlign::Center);
    // The order must match AnswerRect: 0 discards, 1 keeps.
    const std::string* answers[] = {&discard_, &keep_};
    for (int i = 0; i < 2; ++i) {
        const ui::Rect box = AnswerRect(i);
        canvas.FrameRect(box, ink);
        canvas.TextRect(box, *answers[i], ink, false, ui::TextAlign::Center);
    }
}

}  // namespace bp::shell
