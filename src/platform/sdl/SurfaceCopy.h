// Copies parts of the toolkit's 24-bit framebuffer into an SDL surface of whatever pixel format the
// window system gave us, so only the changed rectangles are converted and shown.
#pragma once

#include <SDL2/SDL_surface.h>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace bp::platform::sdl {

// Converts the pixels of area (framebuffer coordinates, same in the surface) from source into target.
// The area is clipped to both the bitmap and the surface; returns the part actually copied, which may be
// empty. The surface must not need locking or must be lockable.
ui::Rect CopyToSurface(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target);

}  // namespace bp::platform::sdl
