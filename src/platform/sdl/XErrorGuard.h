// Keeps one harmless X error from ending the game. SDL wakes a waiting event loop by sending an event
// to one of its windows; when that window has just been destroyed, the X server answers BadWindow, and
// Xlib's default handler ends the process with exit code 1 (random input at the window found it). An
// event sent to a window that is gone has nothing left to do, so that one error is ignored; every
// other X error goes on to the handler that was there before.
#pragma once

namespace bp::platform::sdl {

// Installs the guard when SDL drives an X11 display; does nothing otherwise. Call after SDL_Init.
void GuardAgainstVanishedWindowErrors();

}  // namespace bp::platform::sdl
