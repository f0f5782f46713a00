// Key codes and shift sets reach the game's handlers as the numbers they are written against.
#include <SDL2/SDL_mouse.h>
#include <gtest/gtest.h>

#include "platform/sdl/KeyMap.h"

namespace bp::platform::sdl {
namespace {

// Builds SDL key, modifier and button values by hand and checks what the three mapping functions
// make of them; no window or event loop is needed. Key fills a keysym from a key code and, where
// the position matters, a scancode. Keys and shift sets are tables whose rows carry a label for
// the failure message, and mouse buttons are checked one by one.
SDL_Keysym Key(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Keysym k{};
    k.sym = sym;
    k.scancode = scancode;
    return k;
}

struct KeyCase {
    const char* what;
    SDL_Keysym key;
    std::uint16_t expected;
};

// The expected numbers are Windows virtual key codes. Letters use the code of their capital:
// SDLK_a is 97 but has to give 65. The key code 0x0444 is no Latin letter, so there the scancode
// decides and gives 65 too. Keys without a code give 0.
TEST(KeyMapTest, KeysBecomeTheirVirtualKeyCodes) {
    const KeyCase cases[] = {
        {"left", Key(SDLK_LEFT), 37},
        {"up", Key(SDLK_UP), 38},
        {"right", Key(SDLK_RIGHT), 39},
        {"down", Key(SDLK_DOWN), 40},
        {"backspace", Key(SDLK_BACKSPACE), 8},
        {"enter", Key(SDLK_RETURN), 13},
        {"keypad enter", Key(SDLK_KP_ENTER), 13},
        {"escape", Key(SDLK_ESCAPE), 27},
        {"tab", Key(SDLK_TAB), 9},
        {"delete", Key(SDLK_DELETE), 46},
        {"home", Key(SDLK_HOME), 36},
        {"end", Key(SDLK_END), 35},
        {"F1", Key(SDLK_F1), 112},
        {"F12", Key(SDLK_F12), 123},
        {"first letter by its capital", Key(SDLK_a), 65},
        {"last letter by its capital", Key(SDLK_z), 90},
        {"digit 0", Key(SDLK_0), 48},
        {"digit 9", Key(SDLK_9), 57},
        {"left alt key itself", Key(SDLK_LALT), 18},
        {"letter from a non-Latin layout found by position", Key(0x0444, SDL_SCANCODE_A), 65},
        {"a key the game has no code for", Key(SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK), 0},
        {"media key", Key(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY), 0},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the others.
    for (const KeyCase& c : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.key), c.expected) << c.what;
    }
}

// Here mod holds SDL's KMOD bits and buttons a mask of held mouse buttons; both end up in one set.
struct ShiftCase {
    const char* what;
    std::uint16_t mod;
    std::uint32_t buttons;
    ui::ShiftState expected;
};

// Left and right variants of a modifier count as the same. Lock keys must leave no trace: a
// handler comparing with an exact set would otherwise miss its keys while Num Lock is on.
TEST(KeyMapTest, ModifiersAndButtonsBecomeOneShiftSet) {
    const ShiftCase cases[] = {
        {"nothing held", KMOD_NONE, 0, {}},
        {"either shift", KMOD_RSHIFT, 0, ui::Shift::Shift},
        {"alt with control", KMOD_LALT | KMOD_RCTRL, 0, ui::Shift::Alt | ui::Shift::Ctrl},
        {"the desktop's key", KMOD_LGUI, 0, ui::Shift::Super},
        {"lock keys are not modifiers", KMOD_NUM | KMOD_CAPS, 0, {}},
        {"alt with the left button", KMOD_LALT, SDL_BUTTON_LMASK, ui::Shift::Alt | ui::Shift::Left},
        {"right and middle buttons", KMOD_NONE, SDL_BUTTON_RMASK | SDL_BUTTON_MMASK,
         ui::Shift::Right | ui::Shift::Middle},
        {"extra buttons are not reported", KMOD_NONE, SDL_BUTTON_X1MASK, {}},
    };
    for (const ShiftCase& c : cases) {
        EXPECT_EQ(ShiftFromSdl(c.mod, c.buttons), c.expected) << c.what;
    }
}

// This takes SDL's button number, not the mask used above. SDL counts the middle button as 2 and
// the right one as 3, so the two are easily swapped.
TEST(KeyMapTest, ExtraMouseButtonsAreNotGameButtons) {
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), ui::MouseButton::Left);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), ui::MouseButton::Right);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_MIDDLE), ui::MouseButton::Middle);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X1), ui::MouseButton::None);
}

}  // namespace
}  // namespace bp::platform::sdl
