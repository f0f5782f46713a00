#!/usr/bin/env python3
# Draws the game's desktop icon at 48, 64, 128 and 256 pixels: a ball rolling into a hole on the Air
# skin's floor, framed by a wall, with the skin's own colours and ball shading.
"""Writes packaging/icons/ballpush-<size>.png (RGBA) for each size, drawn afresh at every
size so edges stay sharp. Deterministic: running it again rewrites identical files.

    /usr/bin/python3 tools/icons/make_icons.py [--check]

--check only reads the files back (size, mode, a transparent corner, an opaque centre).
"""

import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "skins"))

from skinlib import SS, shade, smooth_draw, sphere  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = (48, 64, 128, 256)

# The Air skin's tile colours (tools/skins/air.py).
WALL = (92, 112, 150)
FLOOR = (214, 226, 244)
HOLE_RING = (250, 250, 255)
HOLE_PIT = (28, 44, 96)
BALL = (232, 92, 40)


def draw(n):
    """The icon at n x n pixels, as RGBA."""

    def badge(d, s):
        u = n * s
        # the wall: a rounded square with a lighter bevel on top
        d.rounded_rectangle([u * 0.04, u * 0.04, u * 0.96, u * 0.96], u * 0.18, fill=shade(WALL, 0.55) + (255,))
        d.rounded_rectangle([u * 0.06, u * 0.05, u * 0.94, u * 0.93], u * 0.16, fill=WALL + (255,))
        # the floor inside it
        d.rounded_rectangle([u * 0.16, u * 0.16, u * 0.84, u * 0.84], u * 0.08, fill=FLOOR + (255,))
        # the hole, right of centre
        cx, cy, r = u * 0.64, u * 0.62, u * 0.16
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=HOLE_RING + (255,))
        r2 = r * 0.78
        d.ellipse([cx - r2, cy - r2, cx + r2, cy + r2], fill=HOLE_PIT + (255,))
        # the ball's contact shadow
        d.ellipse([u * 0.2, u * 0.5, u * 0.54, u * 0.62], fill=(0, 0, 0, 70))

    icon = smooth_draw((n, n), badge)
    big = n * SS
    ball = sphere(big, (big * 0.37, big * 0.42, big * 0.17), BALL, outline=shade(BALL, 0.35))
    ball = ball.resize((n, n), Image.LANCZOS)
    icon.alpha_composite(ball)
    return icon


def path(size):
    return os.path.join(OUT, "ballpush-%d.png" % size)


def check():
    for size in SIZES:
        img = Image.open(path(size))
        assert img.size == (size, size), (size, img.size)
        assert img.mode == "RGBA", img.mode
        assert img.getpixel((0, 0))[3] == 0, "corner must be transparent"
        assert img.getpixel((size // 2, size // 2))[3] == 255, "centre must be opaque"
    print("icons: %d sizes checked" % len(SIZES))


def main():
    if "--check" not in sys.argv[1:]:
        os.makedirs(OUT, exist_ok=True)
        for size in SIZES:
            draw(size).save(path(size), optimize=True)
    check()


if __name__ == "__main__":
    main()
