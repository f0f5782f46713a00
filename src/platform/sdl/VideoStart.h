// Starting SDL's video and event subsystems on a display that shows the game's windows: the hints and
// signal handling the game relies on, and one more try when an X display answers but drops the game.
#pragma once

namespace bp::platform::sdl {

// Starts SDL's video and events, or raises ui::Error saying why not. A driver that shows nothing
// (offscreen, dummy) is accepted only when asked for by name through SDL_VIDEODRIVER (the tests do).
// When DISPLAY is set and X11 did not start, X11 is tried once more before giving up; the error then
// names the display and carries SDL's own words.
void StartVideo();

}  // namespace bp::platform::sdl
