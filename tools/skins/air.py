# The Air skin: a blue sky with soft clouds, a propeller plane and a hot-air balloon.
"""Pictures of the built-in Air skin. Its text colour is a deep navy, so every panel is
a light sky tint that keeps the labels readable."""

import random

from PIL import Image, ImageDraw, ImageFilter

from skinlib import (arrow_strip, bevel, centred_text, font, mark_button, mix, paste_smooth, push_button, rounded_panel,
                     shade, texture, vgradient)
from tiles import keeper_cap, sketch

NAMES = {
    "outer": "tloGlowneSamolot", "face": "tloSamolot", "settings": "MenuUstawienia", "status": "SamolotStatus",
    "strip": "SamolotPrzyciski", "menu": "MenuKrotkie", "newplayer": "SamTloNewGracz",
    "tiles": {15: "Pola15", 18: "Pola18", 21: "Pola21", 24: "Pola24"},
}
LAYOUT = {
    "menu": (18, 121, 94, 20), "minimize": (751, 9, 16, 16), "close": (774, 9, 19, 17),
    "pmenu": (14, 145), "psettings": (120, 280), "pcont": (122, 240), "pnew": (122, 220),
    "status": (8, 538), "status_size": (787, 27), "status_shown": (786, 27), "status_labels": ((10, 5), (217, 5), (425, 5), (633, 5)),
    "newplayer_size": (104, 155), "text": (0, 0, 64), "button": (179, 183, 194), "list": (197, 200, 209),
    "edit": (255, 255, 255), "label_a": (222, 222, 229), "label_b": (208, 208, 216),
}
NAVY = (0, 0, 64)
PANEL_TOP, PANEL_BOTTOM = (238, 244, 252), (212, 224, 242)
SKY = [(0, (28, 74, 150)), (0.45, (92, 150, 215)), (1, (190, 222, 248))]
BOARD = (175, 110, 790, 535)


def _clouds(img, seed, count, area, scale=1.0, alpha=200):
    rng = random.Random(seed)
    mask = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(mask)
    x0, y0, x1, y1 = area
    for _ in range(count):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        w = rng.uniform(40, 110) * scale
        for _ in range(rng.randint(4, 7)):
            bx = cx + rng.uniform(-w / 2, w / 2)
            by = cy + rng.uniform(-w / 7, w / 10)
            r = rng.uniform(w / 6, w / 3)
            d.ellipse([bx - r, by - r * 0.75, bx + r, by + r * 0.75], fill=alpha)
        d.ellipse([cx - w * 0.7, cy, cx + w * 0.7, cy + w / 5], fill=alpha)
    mask = mask.filter(ImageFilter.GaussianBlur(6 * scale))
    white = vgradient(img.size, [(0, (255, 255, 255)), (1, (225, 235, 248))])
    img.paste(white, (0, 0), mask)


def _plane(img, box, body=(206, 48, 40), trim=(250, 250, 250)):
    """A little propeller plane flying right, drawn into box (x, y, w, h)."""
    x, y, w, h = box

    def paint(d, s):
        u, v = w * s / 100.0, h * s / 50.0
        b, t, ink = body + (255,), trim + (255,), (40, 40, 60, 255)
        d.polygon([(12 * u, 22 * v), (4 * u, 6 * v), (14 * u, 6 * v), (26 * u, 20 * v)], fill=b)  # tail fin
        d.polygon([(6 * u, 24 * v), (22 * u, 22 * v), (22 * u, 28 * v), (6 * u, 27 * v)], fill=t)  # tail plane
        d.ellipse([8 * u, 18 * v, 90 * u, 34 * v], fill=b)  # fuselage
        d.rectangle([30 * u, 25.5 * v, 88 * u, 27.5 * v], fill=t)  # stripe
        d.chord([50 * u, 10 * v, 72 * u, 30 * v], 180, 360, fill=(170, 215, 245, 255), outline=ink, width=s)
        d.polygon([(44 * u, 28 * v), (66 * u, 28 * v), (58 * u, 46 * v), (40 * u, 46 * v)], fill=shade(body, 0.8) + (255,))
        d.ellipse([86 * u, 20 * v, 94 * u, 32 * v], fill=(90, 90, 100, 255))  # spinner
        d.ellipse([91 * u, 6 * v, 97 * u, 46 * v], fill=(235, 235, 240, 110))  # propeller blur
        d.ellipse([50 * u, 38 * v, 58 * u, 46 * v], fill=ink)  # wheel

    paste_smooth(img, box, paint)


def _balloon(img, box):
    x, y, w, h = box
    colours = [(230, 70, 60), (250, 200, 60), (60, 140, 220), (250, 250, 250)]

    def paint(d, s):
        u, v = w * s / 100.0, h * s / 140.0
        env = [10 * u, 0, 90 * u, 96 * v]
        d.ellipse(env, fill=colours[0] + (255,))
        for i, c in enumerate((colours[1], colours[2], colours[3], colours[1])):
            inset = (i + 1) * 8 * u
            d.ellipse([env[0] + inset, 0, env[2] - inset, 96 * v], fill=c + (255,) if i % 2 == 0 else colours[0] + (255,))
        d.polygon([(22 * u, 70 * v), (78 * u, 70 * v), (60 * u, 108 * v), (40 * u, 108 * v)], fill=colours[0] + (255,))
        d.polygon([(34 * u, 70 * v), (66 * u, 70 * v), (56 * u, 108 * v), (44 * u, 108 * v)], fill=colours[1] + (255,))
        rope = (90, 70, 50, 255)
        d.line([(41 * u, 108 * v), (43 * u, 124 * v)], fill=rope, width=s)
        d.line([(59 * u, 108 * v), (57 * u, 124 * v)], fill=rope, width=s)
        d.rounded_rectangle([40 * u, 122 * v, 60 * u, 138 * v], 3 * s, fill=(150, 100, 55, 255), outline=rope, width=s)
        d.ellipse([26 * u, 14 * v, 40 * u, 40 * v], fill=(255, 255, 255, 70))  # sheen

    paste_smooth(img, box, paint)


def outer():
    img = vgradient((50, 1024), [(0, (14, 40, 96))] + [(0.15 + 0.85 * p, c) for p, c in SKY])
    img = texture(img, seed=3, strength=3)
    d = ImageDraw.Draw(img)
    rng = random.Random(17)
    for _ in range(16):  # faint stars high up, placed so the strip tiles without seams
        x, y = rng.randrange(50), rng.randrange(20, 300)
        d.point((x, y), fill=mix((200, 220, 255), (255, 255, 255), rng.random()))
    # soft haze bands instead of puffy clouds: they stay natural when the strip repeats sideways
    haze = Image.new("L", (50, 1024), 0)
    hd = ImageDraw.Draw(haze)
    for _ in range(9):
        y, h = rng.randrange(420, 1000), rng.randrange(6, 22)
        hd.rectangle([0, y, 49, y + h], fill=rng.randrange(50, 110))
    haze = haze.filter(ImageFilter.GaussianBlur(5))
    img.paste((245, 250, 255), (0, 0, 50, 1024), haze)
    return img


def face():
    img = vgradient((800, 572), SKY)
    img = texture(img, seed=1, strength=4)
    _clouds(img, seed=5, count=26, area=(-40, 40, 840, 560), alpha=215)
    _plane(img, (16, 28, 132, 66))
    _plane(img, (620, 44, 52, 26), body=(240, 240, 245), trim=(60, 110, 190))
    _balloon(img, (38, 394, 78, 110))
    d = ImageDraw.Draw(img)
    centred_text(img, (175, 30, 790, 92), "ballpush", font(46), (255, 255, 255), shadow=(40, 80, 140))
    d.line([(300, 92), (665, 92)], fill=(255, 255, 255), width=2)
    # frame and calm pane for the board
    x0, y0, x1, y1 = BOARD
    rounded_panel(img, (x0 - 7, y0 - 7, x1 + 7, y1 + 3), 12, (250, 252, 255), alpha=235)
    pane = vgradient((x1 - x0, y1 - y0), [(0, (132, 178, 228)), (1, (112, 162, 218))])
    pane = texture(pane, seed=7, strength=5, cell=24)
    img.paste(pane, (x0, y0))
    bevel(img, (x0 - 1, y0 - 1, x1, y1), (80, 120, 175), (245, 248, 255))
    bevel(img, (0, 0, 799, 571), (170, 200, 240), (20, 50, 110), width=2)
    push_button(img, _box(LAYOUT["menu"]), (232, 238, 250), NAVY, "Menu", font(13))
    mark_button(img, _box(LAYOUT["minimize"]), (226, 234, 248), NAVY, "minimize")
    mark_button(img, _box(LAYOUT["close"]), (214, 72, 60), (255, 255, 255), "close")
    return img


def _box(rect):
    x, y, w, h = rect
    return (x, y, x + w, y + h)


def panel(size, seed):
    w, h = size
    img = vgradient(size, [(0, PANEL_TOP), (1, PANEL_BOTTOM)])
    img = texture(img, seed=seed, strength=4, cell=8)
    bevel(img, (0, 0, w - 1, h - 1), (255, 255, 255), (96, 122, 168))
    bevel(img, (1, 1, w - 2, h - 2), (250, 252, 255), (150, 170, 205))
    return img


def menu():
    return panel((105, 224), 21)


def settings():
    return panel((224, 224), 22)


def newplayer():
    img = panel(LAYOUT["newplayer_size"], 23)
    _clouds(img, seed=31, count=2, area=(20, 142, 84, 150), scale=0.25, alpha=150)
    return img


def status():
    w, h = LAYOUT["status_size"]
    img = vgradient((w, h), [(0, (232, 240, 252)), (1, (176, 198, 230))])
    bevel(img, (0, 0, w - 1, h - 1), (255, 255, 255), (80, 110, 160))
    for lx, ly in LAYOUT["status_labels"]:
        field = (lx - 4, 3, min(lx + 174, w - 5), h - 4)
        ImageDraw.Draw(img).rectangle(field, fill=(244, 248, 255))
        bevel(img, field, (120, 145, 190), (255, 255, 255))
    return img


def strip():
    return arrow_strip((42, 22), PANEL_BOTTOM, (214, 226, 244), NAVY)


def _rivets(img, T):
    if T < 18:
        return

    def paint(d, s, T):
        r = max(1.0, T * 0.055) * s
        for fx in (0.2, 0.8):
            for fy in (0.2, 0.8):
                cx, cy = T * s * fx, T * s * fy
                d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(185, 198, 220, 255))
                d.ellipse([cx - r * 0.4, cy - r * 0.4, cx + r * 0.2, cy + r * 0.2], fill=(240, 245, 255, 255))

    sketch(img, T, paint)


def _panel_seam(img, T):
    d = ImageDraw.Draw(img)
    m = T // 2
    d.line([(2, m), (T - 3, m)], fill=(70, 84, 108))
    d.line([(2, m + 1), (T - 3, m + 1)], fill=(130, 146, 172))
    _rivets(img, T)


def _goggled_cap(d, s, T):
    keeper_cap((120, 72, 36), brim=False)(d, s, T)
    u = T * s
    r = u * 0.065
    for cx in (0.42, 0.58):
        d.ellipse([u * cx - r, u * 0.15 - r, u * cx + r, u * 0.15 + r], fill=(150, 210, 240, 255), outline=(40, 40, 50, 255), width=max(1, s))


def _cloud_wisp(img, T):
    if T < 18:
        return

    def paint(d, s, T):
        u = T * s
        d.ellipse([u * 0.12, u * 0.62, u * 0.5, u * 0.84], fill=(255, 255, 255, 90))
        d.ellipse([u * 0.3, u * 0.55, u * 0.62, u * 0.82], fill=(255, 255, 255, 90))

    sketch(img, T, paint)


TILES = {
    "floor": (226, 236, 248), "floor_noise": 5, "floor_motif": _cloud_wisp,
    "hole_ring": (250, 250, 255), "hole_pit": (28, 44, 96),
    "ball": (232, 92, 40),
    "wall": (92, 108, 136), "wall_noise": 8, "wall_face": _panel_seam,
    "keeper_skin": (244, 204, 164), "keeper_body": (150, 92, 46), "keeper_legs": (52, 64, 100),
    "keeper_outline": (28, 28, 44), "keeper_hat": _goggled_cap,
    "shadow": (62, 98, 150),
}
