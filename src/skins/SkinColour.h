// Colour values of skin descriptions: colour names, system colours and 0x00BBGGRR integers, and the
// concrete RGB each of them stands for on our desktop.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/Color.h"

namespace bp::skins {

// A colour as skin descriptions store it: 0x00BBGGRR, or 0x80000000 | n for system colour n.
using SkinColourValue = std::uint32_t;

inline constexpr SkinColourValue kSystemColourFlag = 0x80000000u;
// "clNone": no colour at all. Whoever applies it leaves the control's colour as it is.
inline constexpr SkinColourValue kColourNone = 0x1FFFFFFFu;

// A colour name ("clNavy", "clBtnFace", "clNone"; letter case ignored) or an integer; nothing when the
// text is neither.
std::optional<SkinColourValue> ParseSkinColour(std::string_view text);

// System colour n in our classic grey 3D look; numbers we do not know are black.
ui::Color SystemColour(std::uint8_t number);

// The RGB a value stands for, or nothing for "clNone".
std::optional<ui::Color> ResolveSkinColour(SkinColourValue value);

}  // namespace bp::skins
