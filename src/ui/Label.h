// A caption in the window font (Windows-1250 text, lines split at CR or LF). Transparent by default, so
// the picture under it shows around the letters; without a caption it serves as a clickable hotspot.
// A disabled label is drawn grey and ignores clicks.
#pragma once

#include <string>

#include "ui/Canvas.h"
#include "ui/Control.h"

namespace bp::ui {

class Label : public Control {
  public:
    explicit Label(std::string name) : Control(std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string cp1250);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign align);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    // An opaque label fills its area with its colour first.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);

  protected:
    void Paint(Canvas& canvas) override;

  private:
    std::string caption_;
    TextAlign alignment_ = TextAlign::Left;
    bool bold_ = false;
    bool transparent_ = true;
};

}  // namespace bp::ui
