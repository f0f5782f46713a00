// What a skin sets on the window, seen from the skin's side: properties and colours of controls found by
// their names. The main window implements it; tests record the calls.
#pragma once

#include <string_view>

#include "ui/Color.h"

namespace bp::skins {

enum class LayoutProperty {
    Left,
    Top,
    Width,
    Height,
    ClientWidth,  // the statistics window's client area
    ClientHeight,
};

// The three skins built into the program, in the order of the skin list.
enum class BuiltinSkin { Air = 0, Floor = 1, Snake = 2 };

class LayoutTarget {
  public:
    virtual ~LayoutTarget() = default;

    virtual void SetProperty(std::string_view control, LayoutProperty property, int value) = 0;
    // The face panel's position in the main window: the statistics window is placed relative to it.
    virtual int FaceLeft() const = 0;
    virtual int FaceTop() const = 0;
    // Top-left corner of the 615 x 425 board area on the face.
    virtual void SetBoardArea(int x, int y) = 0;

    virtual void SetFontColour(std::string_view control, ui::Color colour) = 0;
    virtual void SetColour(std::string_view control, ui::Color colour) = 0;  // background
    virtual void SetButtonFace(std::string_view control, ui::Color colour) = 0;
    virtual void SetLineColour(std::string_view control, ui::Color colour) = 0;  // separator lines
};

}  // namespace bp::skins
