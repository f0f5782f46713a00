// The statistics window: a small borderless window of its own, shown modally over the main window, with
// the skin's picture, a title, the player's totals and a close button.
#pragma once

#include <functional>

#include "render/StatusTexts.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace bp::render {

class TFStatystyka {
  public:
    // Made hidden; create it after the main window so that the main window stays the application's
    // main form.
    explicit TFStatystyka(ui::Application& app);

    ui::Form& Form() { return form_; }

    // Sets the title (the end-of-set title when end) and the totals.
    void FillStatistics(const StatusValues& values, bool end);
    // Returns when the window is closed.
    void ShowModal();

    // Runs when the close button is pressed, before the window closes (the main window redraws its
    // board there).
    std::function<void()> OnCloseClick;

  private:
    void BStatystykaCloseClick();

    ui::Form form_;
    ui::Image& ImStatystyka;
    ui::Panel& PStatystyka;
    ui::Label& LStatystyka;
    ui::Label& LStatystykaDane;
    ui::Button& BStatystykaClose;
};

}  // namespace bp::render
