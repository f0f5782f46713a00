// Framebuffer-to-surface conversion with a fast path for the 32-bit formats X11 windows use.
#include "platform/sdl/SurfaceCopy.h"

#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <cstring>

namespace bp::platform::sdl {

namespace {

// Window surfaces are nearly always 32 bits per pixel with 8-bit channels; those rows are built by
// shifting, without a call per pixel.
void CopyRows32(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target) {
    const SDL_PixelFormat& f = *target.format;
    const std::uint32_t opaque = f.Amask;
    for (int y = area.top; y < area.Bottom(); ++y) {
        const std::uint8_t* in = source.Row(y) + area.left * 3;
        auto* rowBytes =
            static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch;
        auto* out = reinterpret_cast<std::uint32_t*>(rowBytes) + area.left;
        for (int x = 0; x < area.width; ++x, in += 3) {
            out[x] = (static_cast<std::uint32_t>(in[0]) << f.Rshift) |
                     (static_cast<std::uint32_t>(in[1]) << f.Gshift) |
                     (static_cast<std::uint32_t>(in[2]) << f.Bshift) | opaque;
        }
    }
}

// Any other format (16-bit, 24-bit, palettes) goes through SDL's own mapping, one pixel at a time.
void CopyRowsGeneric(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target) {
    const int bytesPerPixel = target.format->BytesPerPixel;
    for (int y = area.top; y < area.Bottom(); ++y) {
        const std::uint8_t* in = source.Row(y) + area.left * 3;
        auto* out = static_cast<std::uint8_t*>(target.pixels) +
                    static_cast<std::ptrdiff_t>(y) * target.pitch +
                    static_cast<std::ptrdiff_t>(area.left) * bytesPerPixel;
        for (int x = 0; x < area.width; ++x, in += 3, out += bytesPerPixel) {
            const std::uint32_t pixel = SDL_MapRGB(target.format, in[0], in[1], in[2]);
            if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
                std::memcpy(out, &pixel, static_cast<std::size_t>(bytesPerPixel));
            } else {
                std::memcpy(out, reinterpret_cast<const std::uint8_t*>(&pixel) + (4 - bytesPerPixel),
                            static_cast<std::size_t>(bytesPerPixel));
            }
        }
    }
}

bool IsPlain32Bit(const SDL_PixelFormat& f) {
    const bool eightBitChannels = f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0;
    return f.BytesPerPixel == 4 && f.palette == nullptr && eightBitChannels;
}

}  // namespace

ui::Rect CopyToSurface(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target) {
    const ui::Rect clipped = area.Intersect(source.Bounds()).Intersect({0, 0, target.w, target.h});
    if (clipped.Empty())
        return {};

    const bool mustLock = SDL_MUSTLOCK(&target);
    if (mustLock && SDL_LockSurface(&target) != 0)
        return {};
    if (IsPlain32Bit(*target.format)) {
        CopyRows32(source, clipped, target);
    } else {
        CopyRowsGeneric(source, clipped, target);
    }
    if (mustLock)
        SDL_UnlockSurface(&target);
    return clipped;
}

}  // namespace bp::platform::sdl
