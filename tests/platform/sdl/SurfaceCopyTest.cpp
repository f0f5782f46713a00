// Only the asked rectangles reach the window surface, in the right colours for the surface's format,
// and nothing is written outside the bitmap or the surface.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/sdl/SurfaceCopy.h"

namespace bp::platform::sdl {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr ui::Color kPaper{1, 2, 3};  // what the surface holds before a copy

SurfacePtr MakeSurface(int w, int h, std::uint32_t format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format), &SDL_FreeSurface);
    if (!s)
        throw std::runtime_error(SDL_GetError());
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, kPaper.r, kPaper.g, kPaper.b));
    return s;
}

ui::Color ReadPixel(SDL_Surface& s, int x, int y) {
    const int bpp = s.format->BytesPerPixel;
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * bpp;
    std::uint32_t value = 0;
    std::memcpy(&value, p, static_cast<std::size_t>(bpp));
    ui::Color c;
    SDL_GetRGB(value, s.format, &c.r, &c.g, &c.b);
    return c;
}

// Every pixel a different colour, so a shifted or mirrored copy shows.
ui::Bitmap Pattern(int w, int h) {
    ui::Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            b.SetPixel(x, y,
                       {static_cast<std::uint8_t>(40 * x + 8), static_cast<std::uint8_t>(60 * y + 16), 200});
        }
    }
    return b;
}

// Colours as a 16-bit surface can hold them.
ui::Color Through(SDL_Surface& s, ui::Color c) {
    ui::Color out;
    SDL_GetRGB(SDL_MapRGB(s.format, c.r, c.g, c.b), s.format, &out.r, &out.g, &out.b);
    return out;
}

class SurfaceCopyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SurfaceCopyTest, CopiesExactlyTheRectangleInTheSurfaceFormat) {
    const ui::Bitmap source = Pattern(5, 4);
    SurfacePtr surface = MakeSurface(5, 4, GetParam());
    const ui::Rect area{1, 1, 3, 2};

    EXPECT_EQ(CopyToSurface(source, area, *surface), area);

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const ui::Color expected = area.Contains({x, y}) ? source.Pixel(x, y) : kPaper;
            EXPECT_EQ(ReadPixel(*surface, x, y), Through(*surface, expected)) << x << "," << y;
        }
    }
}

TEST_P(SurfaceCopyTest, ClipsToTheBitmapAndTheSurface) {
    const ui::Bitmap source = Pattern(4, 4);
    SurfacePtr surface = MakeSurface(3, 5, GetParam());

    // Reaches past the surface on the right and past the bitmap at the bottom.
    EXPECT_EQ(CopyToSurface(source, {1, 2, 10, 10}, *surface), (ui::Rect{1, 2, 2, 2}));
    EXPECT_EQ(ReadPixel(*surface, 2, 3), Through(*surface, source.Pixel(2, 3)));
    EXPECT_EQ(ReadPixel(*surface, 2, 4), Through(*surface, kPaper));
    EXPECT_EQ(ReadPixel(*surface, 0, 2), Through(*surface, kPaper));
}

TEST_P(SurfaceCopyTest, RectanglesOutsideCopyNothing) {
    const ui::Bitmap source = Pattern(4, 4);
    SurfacePtr surface = MakeSurface(4, 4, GetParam());
    const ui::Rect outside[] = {{-5, 0, 3, 4}, {0, 4, 4, 1}, {2, 2, 0, 2}, {2, 2, -3, -3}};
    for (const ui::Rect& r : outside) {
        EXPECT_TRUE(CopyToSurface(source, r, *surface).Empty());
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(ReadPixel(*surface, x, y), Through(*surface, kPaper));
    }
}

// Enlarged copies: each pixel of the area becomes a scale x scale square at scale times its position,
// and clipping works on the enlarged surface (a partial square at the edge is not drawn).
TEST_P(SurfaceCopyTest, EnlargesEachPixelToASquare) {
    const ui::Bitmap source = Pattern(5, 4);
    for (const int scale : {2, 3}) {
        SurfacePtr surface = MakeSurface(4 * scale + 1, 3 * scale, GetParam());
        // Reaches past the surface at the bottom: rows 1 and 2 of the bitmap are copied, row 3 is not.
        const ui::Rect area{1, 1, 3, 5};
        EXPECT_EQ(CopyToSurface(source, area, *surface, scale),
                  (ui::Rect{scale, scale, 3 * scale, 2 * scale}));
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                const ui::Point from{x / scale, y / scale};
                const bool copied = x < 4 * scale && area.Intersect({0, 0, 5, 3}).Contains(from);
                const ui::Color expected = copied ? source.Pixel(from.x, from.y) : kPaper;
                ASSERT_EQ(ReadPixel(*surface, x, y), Through(*surface, expected))
                    << "scale " << scale << " at " << x << "," << y;
            }
        }
    }
}

// The 32-bit formats X11 windows use, one with an alpha channel, and the slower generic formats.
INSTANTIATE_TEST_SUITE_P(Formats, SurfaceCopyTest,
                         ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888,
                                           SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                           SDL_PIXELFORMAT_RGB565));

TEST(SurfaceCopyAlphaTest, PixelsAreOpaqueOnSurfacesWithAlpha) {
    const ui::Bitmap source = Pattern(2, 2);
    SurfacePtr surface = MakeSurface(2, 2, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface.get(), nullptr, 0);  // fully transparent
    CopyToSurface(source, source.Bounds(), *surface);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(static_cast<const std::uint32_t*>(surface->pixels)[0], surface->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 255);
}

}  // namespace
}  // namespace bp::platform::sdl
