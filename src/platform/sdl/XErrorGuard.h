// Keeps one harmless X error from ending the game. SDL wakes a waiting event loop by sending an event
// to one of its windows; when that window has just been destroyed, the X server answers BadWindow, and
// Xlib's default handler ends the process with exit code 1 (random input at the window found it, at
// quits by the close hotspot). An
// event sent to a window that is gone has nothing left to do, so that one error is ignored; every
// other X error goes on to the handler that was there before.
#pragma once

namespace bp::platform::sdl {

// Installs the guard when Xlib is there. Call before SDL_Init: SDL's X11 driver keeps the handler it
// finds and puts it back when it shuts down, and the wake-up event may still be answered then, when
// SDL closes its connections.
void GuardAgainstVanishedWindowErrors();

}  // namespace bp::platform::sdl
