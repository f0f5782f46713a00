# The Snake skin: green scaled skin with a coiling snake beside the board.
"""Pictures of the built-in Snake skin. Its text colour is a bright yellow, so every panel
is deep green with a faint scale pattern that keeps the labels readable."""

import math
import random

from PIL import ImageDraw

from skinlib import (arrow_strip, bevel, centred_text, font, mark_button, mix, paste_smooth, push_button,
                     rounded_panel, shade, texture, vgradient)
from tiles import keeper_cap, sketch

NAMES = {
    "outer": "TloGlowneSnake", "face": "tlosnake", "settings": "SnakeMenuUstawienia", "status": "SnakeStatus",
    "strip": "SnakePrzyciski", "menu": "SnakeMenuKrotkie", "newplayer": "SnakeTloTloNewGracz",
    "tiles": {15: "Pola15s", 18: "Pola18s", 21: "Pola21s", 24: "Pola24s"},
}
LAYOUT = {
    "menu": (61, 204, 63, 16), "minimize": (721, 43, 15, 11), "close": (744, 43, 15, 11),
    "pmenu": (38, 240), "psettings": (145, 298), "pcont": (145, 300), "pnew": (145, 315),
    "status": (21, 534), "status_size": (761, 22), "status_shown": (760, 22),
    "status_labels": ((8, 3), (192, 3), (398, 3), (608, 3)),
    "newplayer_size": (107, 155), "text": (255, 255, 0), "button": (104, 104, 104), "list": (104, 104, 104),
    "edit": (255, 255, 255), "label_a": (104, 104, 104), "label_b": (104, 104, 104),
}
BOARD = (175, 110, 790, 535)


def scales(size, seed, dark, light, sw=25, sh=12, shine=0.25):
    """Overlapping rounded scales in offset rows; sw divides 50 so the outer strip tiles."""
    w, h = size
    rng = random.Random(seed)
    img = vgradient(size, [(0, dark), (1, dark)])
    d = ImageDraw.Draw(img)
    for row, y in enumerate(range(-sh, h + sh, sh)):
        offset = (sw // 2) if row % 2 else 0
        band = 0.5 + 0.5 * math.sin(y / h * math.pi)  # lighter along the middle of the picture
        for x in range(-sw + offset, w + sw, sw):
            tone = mix(dark, light, min(1.0, max(0.0, band * 0.8 + rng.uniform(-0.15, 0.2))))
            d.ellipse([x, y, x + sw, y + 2 * sh + 4], fill=tone, outline=shade(dark, 0.6))
            d.arc([x + 4, y + 3, x + sw - 4, y + 2 * sh], 200, 250, fill=shade(tone, 1 + shine))
    return img


def _snake_body(img):
    """A snake coiling down the left column, head at the top looking right."""
    box = (6, 236, 164, 300)

    def paint(d, s):
        pts = []
        for i in range(140):
            t = i / 139
            x = 80 + 52 * math.sin(t * math.pi * 2.6 + 0.4)
            y = 26 + t * 270
            pts.append((x * s, y * s, 15 * (1 - 0.55 * t) * s))
        for x, y, r in reversed(pts):
            d.ellipse([x - r - s, y - r - s, x + r + s, y + r + s], fill=(20, 50, 16, 255))
        for i, (x, y, r) in enumerate(reversed(pts)):
            body = (150, 190, 50) if (i // 9) % 2 else (110, 160, 40)
            d.ellipse([x - r, y - r, x + r, y + r], fill=body + (255,))
            d.ellipse([x - r * 0.35, y - r * 0.5, x + r * 0.35, y + r * 0.2], fill=(230, 220, 90, 255))
        hx, hy, hr = pts[0]
        d.line([(hx + hr * 1.2, hy), (hx + hr * 2.0, hy)], fill=(210, 30, 40, 255), width=2 * s)
        d.line([(hx + hr * 2.0, hy), (hx + hr * 2.4, hy - hr * 0.3)], fill=(210, 30, 40, 255), width=2 * s)
        d.line([(hx + hr * 2.0, hy), (hx + hr * 2.4, hy + hr * 0.3)], fill=(210, 30, 40, 255), width=2 * s)
        d.ellipse([hx - hr * 1.2, hy - hr, hx + hr * 1.3, hy + hr], fill=(120, 170, 45, 255), outline=(20, 50, 16, 255), width=s)
        for ey in (-0.45, 0.45):
            ex, ey2, er = hx + hr * 0.45, hy + hr * ey, hr * 0.26
            d.ellipse([ex - er, ey2 - er, ex + er, ey2 + er], fill=(250, 230, 40, 255))
            d.ellipse([ex - er * 0.3, ey2 - er * 0.8, ex + er * 0.3, ey2 + er * 0.8], fill=(10, 10, 10, 255))

    paste_smooth(img, box, paint)


def outer():
    img = scales((50, 1024), seed=3, dark=(12, 40, 18), light=(40, 96, 40))
    return texture(img, seed=4, strength=3)


def face():
    img = scales((800, 572), seed=5, dark=(22, 70, 30), light=(70, 140, 56), sw=26, sh=13)
    img = texture(img, seed=6, strength=4)
    bevel(img, (0, 0, 799, 571), (150, 200, 90), (6, 24, 8), width=2)
    _snake_body(img)
    centred_text(img, (300, 18, 660, 96), "ballpush", font(46), (255, 232, 40), shadow=(10, 30, 10))
    x0, y0, x1, y1 = BOARD
    rounded_panel(img, (x0 - 8, y0 - 8, x1 + 7, y1 + 2), 10, (150, 170, 60), outline=(40, 60, 20))
    pane = scales((x1 - x0, y1 - y0), seed=7, dark=(14, 38, 18), light=(26, 60, 28), sw=30, sh=15, shine=0.1)
    img.paste(pane, (x0, y0))
    bevel(img, (x0 - 1, y0 - 1, x1, y1), (40, 60, 20), (210, 220, 110))
    push_button(img, _box(LAYOUT["menu"]), (46, 110, 40), (255, 255, 0), "Menu", font(12))
    mark_button(img, _box(LAYOUT["minimize"]), (46, 110, 40), (255, 255, 0), "minimize")
    mark_button(img, _box(LAYOUT["close"]), (180, 50, 30), (255, 255, 0), "close")
    return img


def _box(rect):
    x, y, w, h = rect
    return (x, y, x + w, y + h)


def panel(size, seed):
    w, h = size
    img = scales(size, seed=seed, dark=(18, 52, 22), light=(34, 78, 36), sw=20, sh=10, shine=0.12)
    bevel(img, (0, 0, w - 1, h - 1), (150, 200, 90), (4, 16, 6))
    bevel(img, (1, 1, w - 2, h - 2), (80, 130, 50), (10, 30, 12))
    return img


def menu():
    return panel((105, 224), 41)


def settings():
    return panel((224, 224), 42)


def newplayer():
    return panel(LAYOUT["newplayer_size"], 43)


def status():
    w, h = LAYOUT["status_size"]
    img = scales((w, h), seed=44, dark=(16, 46, 20), light=(40, 90, 40), sw=16, sh=6, shine=0.1)
    bevel(img, (0, 0, w - 1, h - 1), (150, 200, 90), (4, 16, 6))
    d = ImageDraw.Draw(img)
    for lx, ly in LAYOUT["status_labels"]:
        field = (lx - 4, 2, min(lx + 174, w - 5), h - 3)
        d.rectangle(field, fill=(10, 34, 14))
        bevel(img, field, (4, 16, 6), (90, 140, 60))
    return img


def strip():
    return arrow_strip((42, 22), (22, 60, 26), (60, 120, 50), (255, 255, 0))


def _small_scales(img, T):
    def paint(d, s, T):
        u = T * s
        step = u / 3
        for row in range(4):
            y = row * step * 0.8 - step * 0.3
            off = step / 2 if row % 2 else 0
            for col in range(-1, 4):
                x = col * step + off
                d.arc([x, y, x + step, y + step], 20, 160, fill=(96, 118, 60, 150), width=max(1, s))

    sketch(img, T, paint)


def _wall_scales(img, T):
    def paint(d, s, T):
        u = T * s
        step = u / 2
        for row in range(3):
            y = row * step * 0.75 - step * 0.2
            off = step / 2 if row % 2 else 0
            for col in range(-1, 3):
                x = col * step + off
                d.ellipse([x, y, x + step, y + step * 1.1], outline=(24, 44, 22, 255), width=max(1, s),
                          fill=(70, 106, 60, 255) if (row + col) % 2 else (60, 94, 52, 255))
                d.arc([x + step * 0.2, y + step * 0.15, x + step * 0.8, y + step * 0.7], 200, 260,
                      fill=(130, 170, 100, 255), width=max(1, s))

    sketch(img, T, paint)


TILES = {
    "floor": (150, 164, 100), "floor_noise": 6, "floor_motif": _small_scales,
    "hole_ring": (236, 206, 40), "hole_pit": (12, 26, 12),
    "ball": (238, 146, 28),
    "wall": (58, 92, 50), "wall_noise": 8, "wall_face": _wall_scales,
    "keeper_skin": (246, 206, 166), "keeper_body": (206, 48, 40), "keeper_legs": (60, 50, 40),
    "keeper_outline": (20, 20, 10), "keeper_hat": keeper_cap((240, 210, 40)),
    "shadow": (6, 18, 8),
}
