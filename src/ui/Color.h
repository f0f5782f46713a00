// A 24-bit RGB colour, and conversion from the 0x00BBGGRR integers that skin files use.
#pragma once

#include <cstdint>

namespace bp::ui {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b}; }
    // Skin descriptions store colours with red in the lowest byte: 0x00BBGGRR.
    static constexpr Color FromBgrInt(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
                static_cast<std::uint8_t>((v >> 16) & 0xFF)};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
}  // namespace colors

}  // namespace bp::ui
