# The Night package: a starlit sky with a crescent moon, indigo panels and golden balls.
"""Standard 800 x 572 face; this package places the statistics window itself and writes its
colours both as names and as hexadecimal numbers."""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from skinlib import (arrow_strip, bevel, centred_text, font, mark_button, mix, push_button, rounded_panel,
                     smooth_draw, texture, vgradient)
from tiles import keeper_cap, sketch

NAME = "Night"
TITLE = "Night: a starlit sky"

LAYOUT = {
    "PUstawienia.Left": 300, "PUstawienia.Top": 190,
    "PKontynuacja.Left": 128, "PKontynuacja.Top": 250,
    "PNowyGracz.Left": 128, "PNowyGracz.Top": 240,
}
STATISTICS = {
    "FStatystyka.Left": 270, "FStatystyka.Top": 150, "FStatystyka.Height": 250, "FStatystyka.Width": 260,
    "FLStatystyka.Left": 14, "FLStatystyka.Top": 12, "FLStatystyka.Height": 16, "FLStatystyka.Width": 220,
    "LStatystykaDane.Left": 26, "LStatystykaDane.Top": 42, "LStatystykaDane.Height": 150,
    "LStatystykaDane.Width": 210,
    "BStatystykaClose.Left": 86, "BStatystykaClose.Top": 208, "BStatystykaClose.Height": 25,
    "BStatystykaClose.Width": 88,
}
COLOURS = {
    "KolorFonta": "$00F0E6D2", "KolorEdita": "clNavy", "KolorButtona": "$00885840", "KolorListBoxa": "$00502A20",
    "LUstawieniaDzwieki.Color": "clNavy", "LUstawieniaJezyk.Color": "CLNAVY",
    "LUstawieniaZestaw.Color": "x603020", "LUstawieniaSkora.Color": "0x00603020",
}
RGB = {"text": (210, 230, 240), "button": (64, 88, 136), "list": (32, 42, 80), "label_a": (0, 0, 128),
       "label_b": (32, 48, 96), "frame_dark": (10, 10, 30), "frame_light": (110, 120, 180)}
PICTURES = {
    "TloBig": "niebo.jpg", "Adres": "twarz.jpg", "TloUstawienia": "ustawienia.jpg", "TloStatus": "status.jpg",
    "TloPrzyciski": "przyciski.jpg", "TloMenu": "menu.jpg", "TloKontynuacja": "kontynuacja.jpg",
    "TloNewGracz": "nowy.jpg", "TloStatystyka": "statystyka.jpg",
    "P15": "pola15.jpg", "P18": "pola18.jpg", "P21": "pola21.jpg", "P24": "pola24.jpg",
}

SKY_TOP, SKY_BOTTOM = (8, 12, 38), (44, 26, 72)


def stars(img, seed, count, box=None, bright=255):
    rng = random.Random(seed)
    w, h = img.size
    x0, y0, x1, y1 = box or (0, 0, w, h)
    d = ImageDraw.Draw(img)
    for _ in range(count):
        x, y = rng.randrange(x0 + 2, x1 - 2), rng.randrange(y0 + 2, y1 - 2)
        level = rng.random() ** 2
        c = mix(img.getpixel((x, y)), (255, 250, 225), 0.35 + 0.65 * level * bright / 255)
        d.point((x, y), fill=c)
        if level > 0.8:  # the brightest get a small cross of light
            dim = mix(img.getpixel((x + 1, y)), c, 0.5)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                d.point((x + dx, y + dy), fill=dim)


def outer():
    img = Image.new("RGB", (128, 128), (12, 13, 38))
    img = texture(img, seed=71, strength=3)
    stars(img, 72, 40)
    return img


def moon(img, centre, r):
    cx, cy = centre
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).ellipse([cx - r * 1.9, cy - r * 1.9, cx + r * 1.9, cy + r * 1.9], fill=70)
    glow = glow.filter(ImageFilter.GaussianBlur(r * 0.8))
    img.paste(Image.new("RGB", img.size, (120, 120, 170)), (0, 0), glow)

    def paint(d, s):
        d.ellipse([0, 0, 2 * r * s, 2 * r * s], fill=(244, 236, 200, 255))
        d.ellipse([0.55 * r * s, -0.25 * r * s, 2.45 * r * s, 1.65 * r * s], fill=(0, 0, 0, 0))

    layer = smooth_draw((2 * r, 2 * r), paint)
    img.paste(layer, (cx - r, cy - r), layer)


def hills(img, seed, top, colour):
    w, h = img.size
    rng = random.Random(seed)
    phases = [rng.uniform(0, 6.28) for _ in range(3)]

    def paint(d, s):
        pts = [(0, h * s)]
        for x in range(0, w + 1, 4):
            y = top + 14 * math.sin(x / 130 + phases[0]) + 8 * math.sin(x / 47 + phases[1]) + 4 * math.sin(x / 19 + phases[2])
            pts.append((x * s, y * s))
        pts.append((w * s, h * s))
        d.polygon(pts, fill=colour + (255,))

    layer = smooth_draw((w, h), paint)
    img.paste(layer, (0, 0), layer)


def face(L):
    w, h = L["Program.Width"], L["Program.Height"]
    img = vgradient((w, h), [(0, SKY_TOP), (0.75, SKY_BOTTOM), (1, (60, 30, 70))])
    img = texture(img, seed=73, strength=3)
    stars(img, 74, 520)
    moon(img, (70, 62), 34)
    hills(img, 75, h - 70, (22, 20, 48))
    hills(img, 76, h - 46, (12, 12, 30))
    bevel(img, (0, 0, w - 1, h - 1), (110, 110, 170), (4, 4, 14), width=2)
    centred_text(img, (250, 14, 700, 96), "ballpush", font(48), (250, 224, 140), shadow=(10, 10, 30))
    bx, by = L["DoWytarcia.Left"], L["DoWytarcia.Top"]
    x1, y1 = bx + 615, by + 425
    rounded_panel(img, (bx - 8, by - 8, x1 + 8, y1 + 8), 10, (70, 74, 130), outline=(20, 20, 50))
    pane = vgradient((615, 425), [(0, (14, 18, 46)), (1, (24, 20, 56))])
    pane = texture(pane, seed=77, strength=3)
    stars(pane, 78, 90, bright=120)
    img.paste(pane, (bx, by))
    bevel(img, (bx - 1, by - 1, x1, y1), (20, 20, 50), (150, 150, 210))
    push_button(img, box(L, "Menu"), (64, 88, 150), (240, 236, 220), "Menu", font(12))
    mark_button(img, box(L, "Minimize"), (64, 88, 150), (240, 236, 220), "minimize")
    mark_button(img, box(L, "Close"), (150, 50, 70), (240, 236, 220), "close")
    return img


def box(L, prefix):
    x, y, w, h = (L[f"{prefix}.{p}"] for p in ("Left", "Top", "Width", "Height"))
    return (x, y, x + w, y + h)


def panel(size, seed, title=None):
    w, h = size
    img = vgradient(size, [(0, (26, 28, 70)), (1, (38, 24, 70))])
    img = texture(img, seed=seed, strength=4)
    stars(img, seed + 1, w * h // 700, bright=150)
    bevel(img, (0, 0, w - 1, h - 1), (140, 140, 200), (4, 4, 16))
    bevel(img, (1, 1, w - 2, h - 2), (70, 70, 130), (12, 12, 34))
    if title:
        centred_text(img, (0, h - 30, w, h - 4), title, font(10, False), (90, 96, 150))
    return img


def status(L):
    w, h = L["PStatus.Width"], L["PStatus.Height"]
    img = vgradient((w, h), [(0, (30, 30, 70)), (1, (14, 14, 40))])
    bevel(img, (0, 0, w - 1, h - 1), (140, 140, 200), (4, 4, 16))
    d = ImageDraw.Draw(img)
    for i in range(1, 5):
        lx, ly = L[f"LStatus{i}.Left"], L[f"LStatus{i}.Top"]
        field = (lx - 4, 2, min(lx + 174, w - 5), h - 3)
        d.rectangle(field, fill=(10, 12, 34))
        bevel(img, field, (4, 4, 16), (90, 90, 150))
    return img


def statistics(S):
    w, h = S["FStatystyka.Width"], S["FStatystyka.Height"]
    img = panel((w, h), 91)
    moon(img, (w - 32, h - 30), 14)
    d = ImageDraw.Draw(img)
    x, y = S["LStatystykaDane.Left"] - 8, S["LStatystykaDane.Top"] - 6
    d.rounded_rectangle([x, y, x + S["LStatystykaDane.Width"], y + S["LStatystykaDane.Height"]], 6,
                        fill=(16, 18, 48), outline=(80, 84, 140))
    return img


def _slate(img, T):
    def paint(d, s, T):
        u = T * s
        d.line([(u * 0.15, u * 0.7), (u * 0.45, u * 0.55), (u * 0.6, u * 0.8)], fill=(150, 160, 200, 70), width=max(1, s))

    sketch(img, T, paint)


def _bricks(img, T):
    def paint(d, s, T):
        u = T * s
        lw = max(1, s)
        for y in (u / 3, 2 * u / 3):
            d.line([(0, y), (u, y)], fill=(24, 16, 44, 255), width=lw)
        for row, xs in enumerate(((u / 2,), (u / 4, 3 * u / 4), (u / 2,))):
            for x in xs:
                d.line([(x, row * u / 3), (x, (row + 1) * u / 3)], fill=(24, 16, 44, 255), width=lw)

    sketch(img, T, paint)


TILES = {
    "floor": (74, 82, 118), "floor_noise": 6, "floor_motif": _slate,
    "hole_ring": (196, 202, 222), "hole_pit": (10, 12, 30),
    "ball": (242, 196, 70), "ball_edge": (90, 60, 10),
    "wall": (64, 48, 104), "wall_noise": 10, "wall_face": _bricks,
    "keeper_skin": (240, 212, 182), "keeper_body": (70, 120, 210), "keeper_legs": (34, 32, 56),
    "keeper_outline": (8, 8, 20), "keeper_hat": keeper_cap((226, 200, 70), brim=False),
    "shadow": (4, 6, 18),
}


def pictures(L, S, tile_sheet):
    """{member name: picture} sized by the layout values L and statistics values S."""
    size = lambda p: (L[f"{p}.Width"], L[f"{p}.Height"])  # noqa: E731
    out = {
        PICTURES["TloBig"]: outer(),
        PICTURES["Adres"]: face(L),
        PICTURES["TloUstawienia"]: panel(size("PUstawienia"), 81),
        PICTURES["TloStatus"]: status(L),
        PICTURES["TloPrzyciski"]: arrow_strip(size("PUstawieniaPrzyciski"), (26, 28, 70), (64, 88, 150),
                                              (240, 236, 220)),
        PICTURES["TloMenu"]: panel(size("PMenu"), 82),
        PICTURES["TloKontynuacja"]: panel(size("PKontynuacja"), 83),
        PICTURES["TloNewGracz"]: panel(size("PNowyGracz"), 84),
        PICTURES["TloStatystyka"]: statistics(S),
    }
    for T in (15, 18, 21, 24):
        out[PICTURES[f"P{T}"]] = tile_sheet(T, TILES)
    return out
