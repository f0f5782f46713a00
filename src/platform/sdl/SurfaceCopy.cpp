// Framebuffer-to-surface conversion with a fast path for the 32-bit formats X11 windows use.
#include "platform/sdl/SurfaceCopy.h"

#include <SDL2/SDL_pixels.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace bp::platform::sdl {

namespace {

std::uint8_t* SurfaceRow(SDL_Surface& target, int y) {
    return static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch;
}

// An enlarged row is built once and copied into the scale - 1 surface rows below it.
void RepeatRow(SDL_Surface& target, int surfaceY, int scale, std::size_t offset, std::size_t bytes) {
    const std::uint8_t* built = SurfaceRow(target, surfaceY) + offset;
    for (int k = 1; k < scale; ++k) {
        std::memcpy(SurfaceRow(target, surfaceY + k) + offset, built, bytes);
    }
}

// X11 windows nearly always take red in the third byte, green in the second and blue in the first;
// with the shifts fixed at compile time the compiler builds the row many pixels at a time.
void ConvertRowXrgb(const std::uint8_t* in, std::uint32_t* out, int width, std::uint32_t opaque) {
    for (int x = 0; x < width; ++x, in += 3) {
        out[x] = (static_cast<std::uint32_t>(in[0]) << 16) | (static_cast<std::uint32_t>(in[1]) << 8) |
                 static_cast<std::uint32_t>(in[2]) | opaque;
    }
}

// Window surfaces are nearly always 32 bits per pixel with 8-bit channels; those rows are built by
// shifting, without a call per pixel.
void CopyRows32(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target, int scale) {
    const SDL_PixelFormat& f = *target.format;
    const std::uint32_t opaque = f.Amask;
    const auto offset = static_cast<std::size_t>(area.left) * static_cast<std::size_t>(scale) * 4;
    const auto bytes = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(scale) * 4;
    const bool xrgb = f.Rshift == 16 && f.Gshift == 8 && f.Bshift == 0;
    for (int y = area.top; y < area.Bottom(); ++y) {
        const std::uint8_t* in = source.Row(y) + area.left * 3;
        auto* out = reinterpret_cast<std::uint32_t*>(SurfaceRow(target, y * scale) + offset);
        if (scale == 1 && xrgb) {
            ConvertRowXrgb(in, out, area.width, opaque);
            continue;
        }
        if (scale == 1) {
            for (int x = 0; x < area.width; ++x, in += 3) {
                out[x] = (static_cast<std::uint32_t>(in[0]) << f.Rshift) |
                         (static_cast<std::uint32_t>(in[1]) << f.Gshift) |
                         (static_cast<std::uint32_t>(in[2]) << f.Bshift) | opaque;
            }
            continue;
        }
        for (int x = 0; x < area.width; ++x, in += 3) {
            const std::uint32_t pixel = (static_cast<std::uint32_t>(in[0]) << f.Rshift) |
                                        (static_cast<std::uint32_t>(in[1]) << f.Gshift) |
                                        (static_cast<std::uint32_t>(in[2]) << f.Bshift) | opaque;
            for (int k = 0; k < scale; ++k) {
                *out++ = pixel;
            }
        }
        RepeatRow(target, y * scale, scale, offset, bytes);
    }
}

// Any other format (16-bit, 24-bit, palettes) goes through SDL's own mapping, one pixel at a time.
void CopyRowsGeneric(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target, int scale) {
    const int bytesPerPixel = target.format->BytesPerPixel;
    const auto offset = static_cast<std::size_t>(area.left) * static_cast<std::size_t>(scale * bytesPerPixel);
    const auto bytes = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(scale * bytesPerPixel);
    for (int y = area.top; y < area.Bottom(); ++y) {
        const std::uint8_t* in = source.Row(y) + area.left * 3;
        auto* out = SurfaceRow(target, y * scale) + offset;
        for (int x = 0; x < area.width; ++x, in += 3) {
            const std::uint32_t pixel = SDL_MapRGB(target.format, in[0], in[1], in[2]);
            for (int k = 0; k < scale; ++k, out += bytesPerPixel) {
                if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
                    std::memcpy(out, &pixel, static_cast<std::size_t>(bytesPerPixel));
                } else {
                    std::memcpy(out, reinterpret_cast<const std::uint8_t*>(&pixel) + (4 - bytesPerPixel),
                                static_cast<std::size_t>(bytesPerPixel));
                }
            }
        }
        RepeatRow(target, y * scale, scale, offset, bytes);
    }
}

bool IsPlain32Bit(const SDL_PixelFormat& f) {
    const bool eightBitChannels = f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0;
    return f.BytesPerPixel == 4 && f.palette == nullptr && eightBitChannels;
}

}  // namespace

ui::Rect CopyToSurface(const ui::Bitmap& source, const ui::Rect& area, SDL_Surface& target, int scale) {
    scale = std::max(scale, 1);
    const ui::Rect clipped =
        area.Intersect(source.Bounds()).Intersect({0, 0, target.w / scale, target.h / scale});
    if (clipped.Empty())
        return {};

    const bool mustLock = SDL_MUSTLOCK(&target);
    if (mustLock && SDL_LockSurface(&target) != 0)
        return {};
    if (IsPlain32Bit(*target.format)) {
        CopyRows32(source, clipped, target, scale);
    } else {
        CopyRowsGeneric(source, clipped, target, scale);
    }
    if (mustLock)
        SDL_UnlockSurface(&target);
    return {clipped.left * scale, clipped.top * scale, clipped.width * scale, clipped.height * scale};
}

}  // namespace bp::platform::sdl
