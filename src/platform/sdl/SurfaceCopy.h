// Copies parts of the toolkit's 24-bit framebuffer into an SDL surface of whatever pixel format the
// window system gave us, so only the changed rectangles are converted and shown.
#pragma once

#include <SDL2/SDL_surface.h>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace bp::platform::sdl {

// Converts the pixels of area (framebuffer coordinates) from source into target, each pixel enlarged to a
// scale x scale square (nearest neighbour; scale 1 copies pixel for pixel). The area is clipped to both
// the bitmap and the surface; returns the part of the surface actually written, which may be empty. The
// surface must not need locking or must be lockable.
ui::Rect CopyToSurface(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target, int scale = 1);

}  // namespace bp::platform::sdl
