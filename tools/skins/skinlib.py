# Drawing helpers shared by the three built-in skins: gradients, textures, panels, buttons and tiles.
"""Small drawing toolkit for the skin generator.

Everything here is deterministic: noise comes from random.Random with a seed the caller
passes. Shapes with curves are drawn at SS times the final size and reduced with a
Lanczos filter, which gives smooth edges without any blur on straight bevels.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor for antialiased shapes
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(FONT_DIR + name, size)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shade(colour, factor):
    """factor < 1 darkens, > 1 lightens towards white."""
    if factor <= 1:
        return tuple(int(c * factor) for c in colour)
    return mix(colour, (255, 255, 255), factor - 1)


def vgradient(size, stops):
    """Vertical gradient through (position 0..1, colour) stops."""
    w, h = size
    column = Image.new("RGB", (1, h))
    px = column.load()
    for y in range(h):
        t = y / max(h - 1, 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / max(p1 - p0, 1e-9))
                break
    return column.resize((w, h))


def noise(size, seed, cell=1, blur=0.0):
    """Grey noise image (mode L, around 128); cell > 1 gives smooth blobs."""
    rng = random.Random(seed)
    w, h = size
    sw, sh = max(1, math.ceil(w / cell)), max(1, math.ceil(h / cell))
    small = Image.frombytes("L", (sw, sh), bytes(rng.randrange(256) for _ in range(sw * sh)))
    img = small.resize((w, h), Image.BICUBIC) if cell > 1 else small
    if blur:
        img = img.filter(ImageFilter.GaussianBlur(blur))
    return img


def grain(size, seed, stretch=30, vertical=False):
    """Streaky noise for wood: noise stretched along the grain."""
    w, h = size
    if vertical:
        small = noise((w, max(1, h // stretch)), seed)
    else:
        small = noise((max(1, w // stretch), h), seed)
    return small.resize((w, h), Image.BICUBIC)


def texture(img, seed, strength=12, cell=1, blur=0.0):
    """Adds +-strength of noise to an RGB image."""
    n = noise(img.size, seed, cell, blur)
    lut = [max(0, min(255, 128 + int((v - 128) * strength / 128))) for v in range(256)]
    n = n.point(lut)
    rgb = Image.merge("RGB", (n, n, n))
    return _add_signed(img, rgb)


def _add_signed(img, offset_rgb):
    """img + (offset - 128), clamped to 0..255 per channel."""
    plus = ImageChops.subtract(offset_rgb, Image.new("RGB", img.size, (128, 128, 128)))
    minus = ImageChops.subtract(Image.new("RGB", img.size, (128, 128, 128)), offset_rgb)
    return ImageChops.subtract(ImageChops.add(img, plus), minus)


def tint(grey, dark, light):
    """Maps a mode-L image onto a colour ramp from dark to light."""
    lut = []
    for i in range(3):
        lut += [int(dark[i] + (light[i] - dark[i]) * v / 255) for v in range(256)]
    return Image.merge("RGB", (grey, grey, grey)).point(lut)


def smooth_draw(size, painter, background=(0, 0, 0, 0)):
    """Runs painter(draw, scale) on an SS-times canvas and returns the reduced RGBA image."""
    w, h = size
    big = Image.new("RGBA", (w * SS, h * SS), background)
    painter(ImageDraw.Draw(big), SS)
    return big.resize((w, h), Image.LANCZOS)


def paste_smooth(img, box, painter):
    """Draws an antialiased shape layer over img inside box (x, y, w, h)."""
    x, y, w, h = box
    layer = smooth_draw((w, h), painter)
    img.paste(layer, (x, y), layer)


def bevel(img, box, light, dark, width=1):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    for i in range(width):
        d.line([(x0 + i, y1 - i), (x0 + i, y0 + i), (x1 - i, y0 + i)], fill=light)
        d.line([(x0 + i + 1, y1 - i), (x1 - i, y1 - i), (x1 - i, y0 + i + 1)], fill=dark)


def rounded_panel(img, box, radius, fill, outline=None, width=1, alpha=255):
    """Antialiased rounded rectangle, optionally translucent."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0

    def paint(d, s):
        f = fill + (alpha,)
        o = outline + (255,) if outline else None
        d.rounded_rectangle([0, 0, w * s - 1, h * s - 1], radius * s, fill=f, outline=o, width=width * s)

    paste_smooth(img, (x0, y0, w, h), paint)


def centred_text(img, box, text, fnt, fill, shadow=None):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    l, t, r, b = d.textbbox((0, 0), text, font=fnt)
    x = x0 + (x1 - x0 - (r - l)) / 2 - l
    y = y0 + (y1 - y0 - (b - t)) / 2 - t
    if shadow:
        d.text((x + 1, y + 1), text, font=fnt, fill=shadow)
    d.text((x, y), text, font=fnt, fill=fill)


def push_button(img, box, face, text_colour, text=None, fnt=None, radius=4):
    """A raised, gradient-lit button face with optional centred text."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    grad = vgradient((w, h), [(0, shade(face, 1.35)), (0.5, face), (1, shade(face, 0.7))])
    mask = smooth_draw((w, h), lambda d, s: d.rounded_rectangle([0, 0, w * s - 1, h * s - 1], radius * s, fill=(255,) * 4))
    img.paste(grad, (x0, y0), mask.split()[3])
    rounded_panel(img, box, radius, face, outline=shade(face, 0.45), width=1, alpha=0)
    if text:
        centred_text(img, (x0, y0, x1, y1 - 1), text, fnt, text_colour, shadow=shade(face, 0.5))


def mark_button(img, box, face, ink, kind):
    """Small window button with a minimize bar or a close cross drawn in it."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    push_button(img, box, face, ink, radius=max(2, min(w, h) // 4))

    def paint(d, s):
        m = max(3, min(w, h) // 4) * s
        lw = max(2, min(w, h) // 6) * s
        if kind == "close":
            d.line([(m, m), (w * s - m, h * s - m)], fill=ink + (255,), width=lw)
            d.line([(m, h * s - m), (w * s - m, m)], fill=ink + (255,), width=lw)
        else:
            y = h * s - m - lw // 2
            d.line([(m, y), (w * s - m, y)], fill=ink + (255,), width=lw)

    paste_smooth(img, (x0, y0, w, h), paint)


def arrow_strip(size, background, face, ink):
    """The 42 x 22 strip holding the up arrow at (0,0,17,17) and the down arrow at (23,0,17,17)."""
    img = Image.new("RGB", size, background)
    for x, up in ((0, True), (23, False)):
        push_button(img, (x, 0, x + 17, 17), face, ink, radius=3)

        def paint(d, s, up=up):
            if up:
                pts = [(8.5 * s, 4 * s), (13.5 * s, 11.5 * s), (3.5 * s, 11.5 * s)]
            else:
                pts = [(3.5 * s, 5.5 * s), (13.5 * s, 5.5 * s), (8.5 * s, 13 * s)]
            d.polygon(pts, fill=ink + (255,))

        paste_smooth(img, (x, 0, 17, 17), paint)
    return img


def sphere(size, box, base, light_dir=(-0.45, -0.55, 0.7), outline=None):
    """A lit ball: diffuse shading plus a specular highlight, returned as an RGBA layer."""
    n = size
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    px = img.load()
    cx, cy, r = box
    lx, ly, lz = light_dir
    ll = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ll, ly / ll, lz / ll
    for y in range(n):
        for x in range(n):
            dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            d2 = dx * dx + dy * dy
            if d2 > 1.0:
                continue
            nz = math.sqrt(1.0 - d2)
            diffuse = max(0.0, dx * lx + dy * ly + nz * lz)
            # reflected light from the floor keeps the dark side from going flat black
            rim = 0.18 * max(0.0, dy) * (1 - nz)
            glint = max(0.0, 2 * diffuse * nz - lz) ** 24
            level = 0.28 + 0.8 * diffuse + rim
            c = [min(255, int(ch * level + 255 * glint * 0.85)) for ch in base]
            if outline and d2 > 0.86:
                t = (d2 - 0.86) / 0.14
                c = [int(a + (b - a) * t) for a, b in zip(c, outline)]
            px[x, y] = (c[0], c[1], c[2], 255)
    return img
