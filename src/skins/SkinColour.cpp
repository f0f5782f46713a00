// Colour names and system colours of skin descriptions.
#include "skins/SkinColour.h"

#include <algorithm>
#include <array>

#include "skins/SkinDescription.h"

namespace bp::skins {
namespace {

// Turns the colour text of a skin into a stored value, and that value into RGB, as two separate
// steps. ParseSkinColour looks the text up in the name table and falls back to the integer syntax;
// ResolveSkinColour then tells apart no colour, a system colour and a plain BGR integer. System
// colours travel as a flag plus a number and meet their RGB only in SystemColour, where the number
// is the index into the palette.
struct NamedColour {
    std::string_view name;
    SkinColourValue value;
};

// Red sits in the lowest byte and blue in the third, so clTeal, Bgr(0, 128, 128), is 0x00808000.
// Each part must lie within 0 to 255, or it spills into the next one.
constexpr SkinColourValue Bgr(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}
constexpr SkinColourValue System(std::uint32_t n) {
    return kSystemColourFlag | n;
}

// clNone is an entry like the others, so asking for no colour parses to a value and stays distinct
// from text that cannot be read.
constexpr std::array kNamedColours = {
    NamedColour{"clBlack", Bgr(0, 0, 0)},
    NamedColour{"clMaroon", Bgr(128, 0, 0)},
    NamedColour{"clGreen", Bgr(0, 128, 0)},
    NamedColour{"clOlive", Bgr(128, 128, 0)},
    NamedColour{"clNavy", Bgr(0, 0, 128)},
    NamedColour{"clPurple", Bgr(128, 0, 128)},
    NamedColour{"clTeal", Bgr(0, 128, 128)},
    NamedColour{"clGray", Bgr(128, 128, 128)},
    NamedColour{"clSilver", Bgr(192, 192, 192)},
    NamedColour{"clRed", Bgr(255, 0, 0)},
    NamedColour{"clLime", Bgr(0, 255, 0)},
    NamedColour{"clYellow", Bgr(255, 255, 0)},
    NamedColour{"clBlue", Bgr(0, 0, 255)},
    NamedColour{"clFuchsia", Bgr(255, 0, 255)},
    NamedColour{"clAqua", Bgr(0, 255, 255)},
    NamedColour{"clWhite", Bgr(255, 255, 255)},
    NamedColour{"clScrollBar", System(0)},
    NamedColour{"clBackground", System(1)},
    NamedColour{"clActiveCaption", System(2)},
    NamedColour{"clInactiveCaption", System(3)},
    NamedColour{"clMenu", System(4)},
    NamedColour{"clWindow", System(5)},
    NamedColour{"clWindowFrame", System(6)},
    NamedColour{"clMenuText", System(7)},
    NamedColour{"clWindowText", System(8)},
    NamedColour{"clCaptionText", System(9)},
    NamedColour{"clActiveBorder", System(10)},
    NamedColour{"clInactiveBorder", System(11)},
    NamedColour{"clAppWorkSpace", System(12)},
    NamedColour{"clHighlight", System(13)},
    NamedColour{"clHighlightText", System(14)},
    NamedColour{"clBtnFace", System(15)},
    NamedColour{"clBtnShadow", System(16)},
    NamedColour{"clGrayText", System(17)},
    NamedColour{"clBtnText", System(18)},
    NamedColour{"clInactiveCaptionText", System(19)},
    NamedColour{"clBtnHighlight", System(20)},
    NamedColour{"cl3DDkShadow", System(21)},
    NamedColour{"cl3DLight", System(22)},
    NamedColour{"clInfoText", System(23)},
    NamedColour{"clInfoBk", System(24)},
    NamedColour{"clNone", kColourNone},
};

// The grey desktop of the system colours above, in their order.
constexpr std::array<ui::Color, 25> kSystemPalette = {{
    {192, 192, 192},  // scroll bar
    {0, 128, 128},    // desktop
    {0, 0, 128},      // active caption
    {128, 128, 128},  // inactive caption
    {192, 192, 192},  // menu
    {255, 255, 255},  // window
    {0, 0, 0},        // window frame
    {0, 0, 0},        // menu text
    {0, 0, 0},        // window text
    {255, 255, 255},  // caption text
    {192, 192, 192},  // active border
    {192, 192, 192},  // inactive border
    {128, 128, 128},  // application work space
    {0, 0, 128},      // highlight
    {255, 255, 255},  // highlighted text
    {192, 192, 192},  // button face
    {128, 128, 128},  // button shadow
    {128, 128, 128},  // grey text
    {0, 0, 0},        // button text
    {192, 192, 192},  // inactive caption text
    {255, 255, 255},  // button highlight
    {64, 64, 64},     // 3D dark shadow
    {223, 223, 223},  // 3D light
    {0, 0, 0},        // tooltip text
    {255, 255, 225},  // tooltip background
}};

// Folds only ASCII A to Z, whatever the locale. The sizes are compared first because std::equal
// takes its length from a alone and would read past the end of a shorter b.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<SkinColourValue> ParseSkinColour(std::string_view text) {
    for (const auto& named : kNamedColours) {
        if (SameName(named.name, text)) {
            return named.value;
        }
    }
    if (const auto number = ParseSkinInteger(text)) {
        // The cast restores the bit pattern of the signed result: "$80000005" parses to a negative
        // number and becomes 0x80000005 again, system colour 5, which resolves to white.
        return static_cast<SkinColourValue>(*number);
    }
    return std::nullopt;
}

ui::Color SystemColour(std::uint8_t number) {
    return number < kSystemPalette.size() ? kSystemPalette[number] : ui::colors::kBlack;
}

std::optional<ui::Color> ResolveSkinColour(SkinColourValue value) {
    // Has to be tested before the final conversion: kColourNone lacks the system flag, so it would
    // otherwise be converted as an ordinary BGR integer.
    if (value == kColourNone) {
        return std::nullopt;
    }
    if (value & kSystemColourFlag) {
        // Only the low byte counts as the number: 0x8000000F gives 15, the button face grey.
        return SystemColour(static_cast<std::uint8_t>(value & 0xFF));
    }
    return ui::Color::FromBgrInt(value);
}

}  // namespace bp::skins
