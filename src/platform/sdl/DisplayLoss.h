// What the game does when its X display goes away (the server ended, the session closed, the connection
// broke): Xlib's default answer ends the process on the spot, so the player's moves since the last
// save would be lost. The game's own last words run first instead.
#pragma once

#include <functional>

namespace bp::platform::sdl {

// From now on, a lost connection to the X display runs lastWords (on the thread that found the loss)
// and ends the process at once with the exit code it gives; nothing of SDL or X is touched after the
// loss. An empty function leaves only the quick end. Call after SDL's video has started: SDL puts its
// own handler in place while it starts. Without Xlib (another video driver) it does nothing.
void HandleDisplayLoss(std::function<int()> lastWords);

}  // namespace bp::platform::sdl
