// A small window that exercises the toolkit on the real desktop (picture, texts, button, edit box, tick
// box, list) until the game's own main window takes its place. It reports what it hears on standard
// output so scripted runs can tell that input arrived.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "ui/Application.h"
#include "ui/Form.h"

namespace bp::ui {
class Label;
}

namespace bp::app {

class DemoWindow {
  public:
    // The background and the gradient ends, known to the end-to-end test.
    static constexpr ui::Color kBackground{24, 30, 48};
    static constexpr ui::Color kGradientTop{250, 200, 40};
    static constexpr ui::Color kGradientBottom{180, 40, 20};

    // Builds the form over the desktop's work area; report receives one line per key and click.
    DemoWindow(ui::Application& app, const std::string& programFolder, std::ostream& report);

    ui::Form& GetForm() { return form_; }

  private:
    void Build(const ui::Rect& area, const std::string& programFolder);
    // A second, modal window: exercises the nested loop and the focus going back to the main window.
    void BuildDialog(const ui::Rect& area);
    void OpenDialog();
    void KeyPressed(std::uint16_t& key, ui::ShiftState shift);
    void Say(const std::string& line);

    ui::Form form_;
    ui::Form dialog_;
    std::ostream& report_;
    ui::Label* lastKey_ = nullptr;
    int clicks_ = 0;
};

}  // namespace bp::app
