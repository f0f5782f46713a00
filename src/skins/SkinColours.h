// The colours a skin gives the window: four role colours (text, edit box, buttons, lists), the
// backgrounds of four section labels, and which controls take each role.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "skins/LayoutTarget.h"
#include "ui/Color.h"

namespace bp::skins {

class SkinDescription;

struct SkinColourSet {
    ui::Color text;
    ui::Color edit;
    ui::Color button;
    ui::Color list;
    ui::Color soundAndLanguageLabels;  // LUstawieniaDzwieki, LUstawieniaJezyk
    ui::Color setAndSkinLabels;        // LUstawieniaZestaw, LUstawieniaSkora
};

const SkinColourSet& BuiltinColours(BuiltinSkin skin);

// The four label keys, each also the name of the label whose background it sets, in reading order.
inline constexpr std::array<std::string_view, 4> kLabelColourKeys = {
    "LUstawieniaDzwieki.Color", "LUstawieniaJezyk.Color", "LUstawieniaZestaw.Color",
    "LUstawieniaSkora.Color"};
inline constexpr std::array<std::string_view, 4> kRoleColourKeys = {"KolorFonta", "KolorEdita",
                                                                    "KolorButtona", "KolorListBoxa"};

// Controls of each role, in the order they are coloured.
std::span<const std::string_view> TextColourControls();
std::span<const std::string_view> SeparatorControls();  // take the text colour as their line colour
std::span<const std::string_view> EditColourControls();
std::span<const std::string_view> ButtonColourControls();
std::span<const std::string_view> ListColourControls();

// Reads the four role colours, then each label colour (applied at once), then colours the roles.
// A missing key or a value that is neither a colour name nor an integer raises SkinError. "clNone"
// leaves the controls of that key with the colour they have.
void ApplySkinColours(const SkinDescription& description, LayoutTarget& target);
void ApplySkinColours(BuiltinSkin skin, LayoutTarget& target);

}  // namespace bp::skins
