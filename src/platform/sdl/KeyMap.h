// Translates SDL keyboard and mouse state into the toolkit's virtual-key codes and shift sets, so the
// game's handlers see the same numbers whatever keyboard layout the desktop uses.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <cstdint>

#include "ui/Keys.h"

namespace bp::platform::sdl {

// The virtual-key code for a key, or 0 for keys the game has no code for. Letters are found by their
// physical position when the layout gives a non-Latin character, so Alt+letter commands keep working.
std::uint16_t VirtualKeyFromSdl(const SDL_Keysym& key);

// The modifiers held (SDL_Keymod bits) and the mouse buttons held (SDL_BUTTON masks) as one shift set.
ui::ShiftState ShiftFromSdl(std::uint16_t keyMod, std::uint32_t buttonMask);

// The toolkit's button for an SDL button number; None for extra buttons the game ignores.
ui::MouseButton MouseButtonFromSdl(std::uint8_t sdlButton);

}  // namespace bp::platform::sdl
