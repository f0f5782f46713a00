// Keyboard and mouse translation tables from SDL to the toolkit's codes.
#include "platform/sdl/KeyMap.h"

#include <SDL2/SDL_mouse.h>

namespace bp::platform::sdl {

namespace {

// Turns SDL's key, modifier and button values into the toolkit's codes with functions that keep no
// state. A key is looked up by character range first, then in kNamedKeys, and last by its physical
// position; the first match wins. Modifier and button masks are tested bit group by bit group and
// joined into one set.
struct KeyPair {
    SDL_Keycode sdl;
    std::uint16_t vk;
};

// Keys whose code does not follow from a character range.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, ui::vk::kBack},
    {SDLK_TAB, ui::vk::kTab},
    {SDLK_RETURN, ui::vk::kReturn},
    {SDLK_RETURN2, ui::vk::kReturn},
    {SDLK_KP_ENTER, ui::vk::kReturn},
    {SDLK_ESCAPE, ui::vk::kEscape},
    {SDLK_SPACE, ui::vk::kSpace},
    {SDLK_PAGEUP, ui::vk::kPageUp},
    {SDLK_PAGEDOWN, ui::vk::kPageDown},
    {SDLK_END, ui::vk::kEnd},
    {SDLK_HOME, ui::vk::kHome},
    {SDLK_LEFT, ui::vk::kLeft},
    {SDLK_UP, ui::vk::kUp},
    {SDLK_RIGHT, ui::vk::kRight},
    {SDLK_DOWN, ui::vk::kDown},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, ui::vk::kDelete},
    {SDLK_LSHIFT, ui::vk::kShift},
    {SDLK_RSHIFT, ui::vk::kShift},
    {SDLK_LCTRL, ui::vk::kControl},
    {SDLK_RCTRL, ui::vk::kControl},
    {SDLK_LALT, ui::vk::kAlt},
    {SDLK_RALT, ui::vk::kAlt},
};

// The pad's digits run on from here, so its 5 gives 96 + 1 + 4 = 101.
constexpr std::uint16_t kNumpad0 = 96;

std::uint16_t Code(int value) {
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::uint16_t VirtualKeyFromSdl(const SDL_Keysym& key) {
    const SDL_Keycode sym = key.sym;
    // SDL's letter keycodes are the small letters, while the result is the capital's code: SDLK_c
    // gives 'A' + 2 = 67.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return Code('A' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return Code('0' + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return Code(ui::vk::kF1 + (sym - SDLK_F1));
    // SDL numbers the pad's 0 after its 9, so 0 lies outside this range and needs the test of its
    // own below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return Code(kNumpad0 + 1 + (sym - SDLK_KP_1));
    if (sym == SDLK_KP_0)
        return kNumpad0;
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.sdl == sym)
            return pair.vk;
    }
    // A layout that puts a non-Latin character on a letter key still has the letter's position.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // Comes last so that a Latin layout keeps its own letters: on a French keyboard the A key
        // has the scancode of Q but was already answered as 'A'.
        return Code('A' + (key.scancode - SDL_SCANCODE_A));
    }
    return 0;
}

ui::ShiftState ShiftFromSdl(std::uint16_t keyMod, std::uint32_t buttonMask) {
    ui::ShiftState state;
    // The KMOD masks join the left and right keys, so comparing with 0 accepts either one;
    // comparing with the whole mask would demand both.
    if ((keyMod & KMOD_SHIFT) != 0)
        state = state | ui::Shift::Shift;
    if ((keyMod & KMOD_ALT) != 0)
        state = state | ui::Shift::Alt;
    if ((keyMod & KMOD_CTRL) != 0)
        state = state | ui::Shift::Ctrl;
    if ((keyMod & KMOD_GUI) != 0)
        state = state | ui::Shift::Super;
    if ((buttonMask & SDL_BUTTON_LMASK) != 0)
        state = state | ui::Shift::Left;
    if ((buttonMask & SDL_BUTTON_RMASK) != 0)
        state = state | ui::Shift::Right;
    if ((buttonMask & SDL_BUTTON_MMASK) != 0)
        state = state | ui::Shift::Middle;
    return state;
}

ui::MouseButton MouseButtonFromSdl(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return ui::MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return ui::MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return ui::MouseButton::Middle;
        default:
            return ui::MouseButton::None;
    }
}

}  // namespace bp::platform::sdl
