# The Floor skin: warm wooden boards with flowers scattered over them.
"""Pictures of the built-in Floor skin. Its text colour is white, so the panels are dark
stained wood; the board lies on a walnut pane inside a frame with a thin gold line."""

import math
import random

from PIL import ImageDraw

from skinlib import (arrow_strip, bevel, centred_text, font, grain, mark_button, paste_smooth, push_button,
                     rounded_panel, shade, texture, tint)
from tiles import sketch

NAMES = {
    "outer": "TloGlowneKwiatek", "face": "tloKwiatek", "settings": "KwiatekMenuUstawienia", "status": "KwiatekStatus",
    "strip": "KwiatekPrzyciski", "menu": "KwiatekMenuKrotkie", "newplayer": "KwiatekTloNewGracz",
    "tiles": {15: "Pola15K", 18: "Pola18K", 21: "Pola21K", 24: "Pola24K"},
}
LAYOUT = {
    "menu": (33, 209, 94, 20), "minimize": (743, 21, 15, 11), "close": (766, 21, 15, 11),
    "pmenu": (28, 238), "psettings": (135, 290), "pcont": (135, 295), "pnew": (135, 310),
    "status": (18, 535), "status_size": (765, 27), "status_shown": (765, 27),
    "status_labels": ((8, 5), (209, 5), (412, 5), (616, 5)),
    "newplayer_size": (107, 155), "text": (255, 255, 255), "button": (81, 75, 74), "list": (126, 116, 105),
    "edit": (128, 128, 128), "label_a": (40, 28, 16), "label_b": (64, 48, 40),
}
BOARD = (175, 110, 790, 535)
PETALS = [(236, 110, 150), (250, 214, 70), (248, 248, 240), (170, 120, 220), (240, 140, 60)]


def boards(size, seed, light, dark, plank=38, vertical=False):
    """Wooden boards with streaky grain, seams and staggered end joints."""
    w, h = size
    rng = random.Random(seed)
    img = tint(grain(size, seed, stretch=40, vertical=vertical), dark, light)
    d = ImageDraw.Draw(img)
    length = h if vertical else w
    across = w if vertical else h
    for i, pos in enumerate(range(0, across, plank)):
        tone = rng.uniform(0.86, 1.1)
        box = (pos, 0, pos + plank, h) if vertical else (0, pos, w, pos + plank)
        region = img.crop(box).point(lambda v, k=tone: min(255, int(v * k)))
        img.paste(region, box[:2])
        seam = shade(dark, 0.55)
        if vertical:
            d.line([(pos, 0), (pos, h)], fill=seam)
            d.line([(pos + 1, 0), (pos + 1, h)], fill=shade(light, 1.05))
        else:
            d.line([(0, pos), (w, pos)], fill=seam)
            d.line([(0, pos + 1), (w, pos + 1)], fill=shade(light, 1.05))
            joint = (i * 173 + rng.randrange(120)) % 260
            while joint < length:
                d.line([(joint, pos + 1), (joint, pos + plank - 1)], fill=seam)
                joint += 260 + rng.randrange(-40, 60)
    return img


def flower(img, cx, cy, r, petal, seed):
    rng = random.Random(seed)
    turn = rng.uniform(0, 72)
    box = (int(cx - r * 1.6), int(cy - r * 1.6), int(r * 3.2), int(r * 3.2))

    def paint(d, s):
        c = r * 1.6 * s
        pr = r * s
        # leaves
        for a in (turn + 100, turn + 250):
            lx, ly = c + math.cos(math.radians(a)) * pr * 1.15, c + math.sin(math.radians(a)) * pr * 1.15
            d.ellipse([lx - pr * 0.45, ly - pr * 0.28, lx + pr * 0.45, ly + pr * 0.28], fill=(70, 130, 50, 255))
        for k in range(5):
            a = math.radians(turn + k * 72)
            px, py = c + math.cos(a) * pr * 0.6, c + math.sin(a) * pr * 0.6
            q = pr * 0.48
            d.ellipse([px - q, py - q, px + q, py + q], fill=petal + (255,), outline=shade(petal, 0.7) + (255,), width=s)
        q = pr * 0.3
        d.ellipse([c - q, c - q, c + q, c + q], fill=(250, 190, 40, 255), outline=(150, 90, 20, 255), width=s)

    paste_smooth(img, box, paint)


def scatter_flowers(img, area, count, seed, rmin=7, rmax=15):
    rng = random.Random(seed)
    x0, y0, x1, y1 = area
    for i in range(count):
        flower(img, rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax), rng.choice(PETALS), seed * 100 + i)


def outer():
    img = boards((50, 1024), seed=4, light=(120, 80, 48), dark=(62, 38, 22), plank=50, vertical=True)
    return texture(img, seed=6, strength=4)


def face():
    img = boards((800, 572), seed=8, light=(206, 150, 92), dark=(150, 96, 52))
    img = texture(img, seed=2, strength=5)
    bevel(img, (0, 0, 799, 571), (236, 196, 140), (70, 40, 20), width=2)
    scatter_flowers(img, (12, 20, 160, 190), 9, seed=11)
    scatter_flowers(img, (12, 250, 160, 520), 12, seed=12, rmin=6, rmax=12)
    scatter_flowers(img, (190, 14, 330, 90), 4, seed=13)
    scatter_flowers(img, (640, 44, 780, 96), 4, seed=14)
    centred_text(img, (330, 24, 640, 96), "ballpush", font(44), (255, 246, 224), shadow=(90, 50, 20))
    x0, y0, x1, y1 = BOARD
    rounded_panel(img, (x0 - 9, y0 - 9, x1 + 8, y1 + 4), 8, (84, 50, 28), outline=(50, 28, 14))
    pane = boards((x1 - x0, y1 - y0), seed=21, light=(104, 70, 44), dark=(78, 50, 30), plank=53)
    img.paste(pane, (x0, y0))
    d = ImageDraw.Draw(img)
    d.rectangle([x0 - 3, y0 - 3, x1 + 2, y1 + 2], outline=(214, 170, 80))
    bevel(img, (x0 - 1, y0 - 1, x1, y1), (50, 30, 16), (140, 100, 62))
    push_button(img, _box(LAYOUT["menu"]), (122, 78, 44), (255, 255, 255), "Menu", font(13))
    mark_button(img, _box(LAYOUT["minimize"]), (122, 78, 44), (255, 255, 255), "minimize")
    mark_button(img, _box(LAYOUT["close"]), (170, 50, 40), (255, 255, 255), "close")
    return img


def _box(rect):
    x, y, w, h = rect
    return (x, y, x + w, y + h)


def panel(size, seed):
    w, h = size
    img = boards(size, seed=seed, light=(98, 64, 40), dark=(70, 44, 26), plank=28)
    bevel(img, (0, 0, w - 1, h - 1), (170, 120, 74), (30, 18, 10))
    bevel(img, (1, 1, w - 2, h - 2), (214, 170, 80), (40, 24, 12))
    return img


def menu():
    return panel((105, 224), 31)


def settings():
    return panel((224, 224), 32)


def newplayer():
    img = panel(LAYOUT["newplayer_size"], 33)
    flower(img, 90, 146, 5, PETALS[0], 5)
    flower(img, 76, 148, 4, PETALS[1], 6)
    return img


def status():
    w, h = LAYOUT["status_size"]
    img = boards((w, h), seed=34, light=(110, 72, 44), dark=(76, 48, 28), plank=27)
    bevel(img, (0, 0, w - 1, h - 1), (180, 130, 80), (30, 18, 10))
    d = ImageDraw.Draw(img)
    for lx, ly in LAYOUT["status_labels"]:
        field = (lx - 4, 3, min(lx + 174, w - 5), h - 4)
        d.rectangle(field, fill=(54, 34, 20))
        bevel(img, field, (30, 18, 10), (150, 108, 66))
    return img


def strip():
    img = arrow_strip((42, 22), (84, 55, 34), (130, 92, 62), (255, 255, 255))
    return img


def _parquet(img, T):
    """Three narrow boards with their end joints staggered, like a strip of floorboards."""
    d = ImageDraw.Draw(img)
    edges = [0, T // 3, 2 * T // 3, T - 1]
    for x in edges[1:3]:
        d.line([(x, 1), (x, T - 2)], fill=(172, 128, 80))
    for (x0, x1), joint in zip(zip(edges, edges[1:]), (0.3, 0.75, 0.5)):
        y = int(T * joint)
        d.line([(x0 + 1, y), (x1 - 1, y)], fill=(180, 136, 86))


def _petal_ring(img, T):
    if T < 18:
        return

    def paint(d, s, T):
        u = T * s
        c = u / 2
        for k in range(6):
            a = math.radians(30 + k * 60)
            px, py = c + math.cos(a) * u * 0.44, c + math.sin(a) * u * 0.44
            q = u * 0.055
            d.ellipse([px - q, py - q, px + q, py + q], fill=(240, 120, 160, 255))

    sketch(img, T, paint)


def _bricks(img, T):
    d = ImageDraw.Draw(img)
    mortar = (84, 46, 34)
    rows = 3 if T >= 21 else 2
    h = T / rows
    for r in range(1, rows):
        y = int(r * h)
        d.line([(0, y), (T - 1, y)], fill=mortar)
    for r in range(rows):
        y0, y1 = int(r * h) + 1, int((r + 1) * h) - 1
        x = T // 2 if r % 2 == 0 else T // 4
        d.line([(x, y0), (x, y1)], fill=mortar)
        if r % 2:
            d.line([(x + T // 2, y0), (x + T // 2, y1)], fill=mortar)


def _straw_hat(d, s, T):
    u = T * s
    hat = (232, 200, 104, 255)
    d.ellipse([u * 0.18, u * 0.12, u * 0.82, u * 0.24], fill=hat, outline=(120, 90, 30, 255), width=max(1, s))
    d.chord([u * 0.34, u * 0.0, u * 0.66, u * 0.28], 180, 360, fill=hat)
    d.line([(u * 0.35, u * 0.13), (u * 0.65, u * 0.13)], fill=(200, 60, 60, 255), width=max(1, int(u * 0.04)))


TILES = {
    "floor": (218, 176, 120), "floor_noise": 7, "floor_motif": _parquet,
    "hole_ring": (232, 196, 96), "hole_pit": (44, 26, 14), "hole_motif": _petal_ring,
    "ball": (96, 80, 210),
    "wall": (142, 70, 44), "wall_noise": 14, "wall_face": _bricks,
    "keeper_skin": (246, 206, 166), "keeper_body": (52, 128, 64), "keeper_legs": (70, 60, 120),
    "keeper_outline": (34, 22, 14), "keeper_hat": _straw_hat,
    "shadow": (40, 24, 14),
}
