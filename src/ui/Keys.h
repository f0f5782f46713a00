// Key codes and modifier sets as the game's handlers expect them: Windows-style virtual-key numbers
// (arrows 37-40, letters by their capital ASCII code) and a set of held modifiers and mouse buttons.
#pragma once

#include <cstdint>

namespace bp::ui {

// Virtual-key codes. Letters and digits are their ASCII codes ('A' is 65, '0' is 48).
namespace vk {
inline constexpr std::uint16_t kBack = 8;
inline constexpr std::uint16_t kTab = 9;
inline constexpr std::uint16_t kReturn = 13;
inline constexpr std::uint16_t kShift = 16;
inline constexpr std::uint16_t kControl = 17;
inline constexpr std::uint16_t kAlt = 18;
inline constexpr std::uint16_t kEscape = 27;
inline constexpr std::uint16_t kSpace = 32;
inline constexpr std::uint16_t kPageUp = 33;
inline constexpr std::uint16_t kPageDown = 34;
inline constexpr std::uint16_t kEnd = 35;
inline constexpr std::uint16_t kHome = 36;
inline constexpr std::uint16_t kLeft = 37;
inline constexpr std::uint16_t kUp = 38;
inline constexpr std::uint16_t kRight = 39;
inline constexpr std::uint16_t kDown = 40;
inline constexpr std::uint16_t kDelete = 46;
inline constexpr std::uint16_t kF1 = 112;
inline constexpr std::uint16_t kF2 = 113;
inline constexpr std::uint16_t kF3 = 114;

constexpr std::uint16_t Letter(char capital) {
    return static_cast<std::uint16_t>(capital);
}
}  // namespace vk

// One member of a ShiftState: a modifier key, a mouse button held, or the double-click mark.
enum class Shift : std::uint8_t {
    Shift = 1 << 0,
    Alt = 1 << 1,
    Ctrl = 1 << 2,
    Left = 1 << 3,
    Right = 1 << 4,
    Middle = 1 << 5,
    Double = 1 << 6,
    Super = 1 << 7,  // the desktop's own key (the Windows logo key)
};

// The set of modifiers and buttons held during an input event. Compared as a whole, so a handler can
// ask for "exactly Alt with the left button" by equality.
class ShiftState {
  public:
    constexpr ShiftState() = default;
    constexpr ShiftState(Shift s)
        : bits_(static_cast<std::uint8_t>(s)) {}  // NOLINT: a single member converts

    static constexpr ShiftState FromBits(std::uint8_t bits) {
        ShiftState s;
        s.bits_ = bits;
        return s;
    }
    constexpr std::uint8_t Bits() const { return bits_; }

    constexpr bool Has(Shift s) const { return (bits_ & static_cast<std::uint8_t>(s)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr ShiftState With(ShiftState o) const {
        return FromBits(static_cast<std::uint8_t>(bits_ | o.bits_));
    }
    constexpr ShiftState Without(ShiftState o) const {
        return FromBits(static_cast<std::uint8_t>(bits_ & ~o.bits_));
    }
    // Only the keyboard modifiers (Shift, Alt, Ctrl, Super), without buttons and the double-click mark.
    constexpr ShiftState Keys() const {
        return FromBits(static_cast<std::uint8_t>(
            bits_ & (static_cast<std::uint8_t>(Shift::Shift) | static_cast<std::uint8_t>(Shift::Alt) |
                     static_cast<std::uint8_t>(Shift::Ctrl) | static_cast<std::uint8_t>(Shift::Super))));
    }

    friend constexpr ShiftState operator|(ShiftState a, ShiftState b) { return a.With(b); }
    friend constexpr bool operator==(ShiftState, ShiftState) = default;

  private:
    std::uint8_t bits_ = 0;
};

constexpr ShiftState operator|(Shift a, Shift b) {
    return ShiftState(a) | ShiftState(b);
}

enum class MouseButton : std::uint8_t { None, Left, Right, Middle };

// The shift-set member that stands for a button held.
constexpr ShiftState ButtonShift(MouseButton b) {
    switch (b) {
        case MouseButton::Left:
            return Shift::Left;
        case MouseButton::Right:
            return Shift::Right;
        case MouseButton::Middle:
            return Shift::Middle;
        case MouseButton::None:
            break;
    }
    return {};
}

}  // namespace bp::ui
