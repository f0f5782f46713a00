# The Meadow package: a summer meadow under a blue sky, on a face larger than the built-in ones.
"""The face is 900 x 640, so the board area sits where this package says (DoWytarcia) rather than
at the built-in corner, the status bar is wider and its labels are sized by the package."""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from skinlib import (arrow_strip, bevel, centred_text, font, mark_button, mix, push_button, rounded_panel,
                     shade, smooth_draw, texture, vgradient)
from tiles import keeper_cap, sketch

NAME = "Meadow"
TITLE = "Meadow: a summer meadow"

LAYOUT = {
    "Program.Width": 900, "Program.Height": 640, "DoWytarcia.Left": 252, "DoWytarcia.Top": 112,
    "Minimize.Left": 836, "Minimize.Top": 16, "Minimize.Width": 20, "Minimize.Height": 18,
    "Close.Left": 862, "Close.Top": 16, "Close.Width": 20, "Close.Height": 18,
    "Menu.Left": 52, "Menu.Top": 150, "Menu.Width": 104, "Menu.Height": 22,
    "PMenu.Left": 52, "PMenu.Top": 178,
    "PUstawienia.Left": 330, "PUstawienia.Top": 170, "PUstawienia.Width": 240, "PUstawienia.Height": 232,
    "PUstawieniaPrzyciski.Left": 180, "PUstawieniaPrzyciski.Top": 190, "BustawieniaWprowadz.top": 200,
    "PKontynuacja.Left": 170, "PKontynuacja.Top": 178,
    "PNowyGracz.Left": 170, "PNowyGracz.Top": 190, "PNowyGracz.Width": 110, "PNowyGracz.Height": 160,
    "BwprowadzNowyGracz.Left": 10, "BAnulujNowyGracz.Left": 10,
    "PStatus.Left": 25, "PStatus.Top": 586, "PStatus.Height": 32, "PStatus.Width": 850,
    "LStatus1.Left": 12, "LStatus1.Top": 8, "LStatus2.Left": 226, "LStatus2.Top": 8,
    "LStatus3.Left": 440, "LStatus3.Top": 8, "LStatus4.Left": 654, "LStatus4.Top": 8,
    "LStatus1.Width": 196, "LStatus1.Height": 16, "LStatus2.Width": 196, "LStatus2.Height": 16,
    "LStatus3.Width": 196, "LStatus3.Height": 16, "LStatus4.Width": 196, "LStatus4.Height": 16,
}
STATISTICS = None
COLOURS = {
    "KolorFonta": "$00183C18", "KolorEdita": "clWhite", "KolorButtona": "$0090C8A0", "KolorListBoxa": "$00E8F4F0",
    "LUstawieniaDzwieki.Color": "$00C0E4D0", "LUstawieniaJezyk.Color": "$00C0E4D0",
    "LUstawieniaZestaw.Color": "$00B0DCC0", "LUstawieniaSkora.Color": "$00B0DCC0",
}
RGB = {"text": (24, 60, 24), "button": (160, 200, 144), "list": (240, 244, 232), "label_a": (208, 228, 192),
       "label_b": (192, 220, 176), "frame_dark": (90, 120, 70), "frame_light": (250, 250, 236)}
PICTURES = {
    "TloBig": "trawa.jpg", "Adres": "laka.jpg", "TloUstawienia": "ustawienia.jpg", "TloStatus": "status.jpg",
    "TloPrzyciski": "przyciski.jpg", "TloMenu": "menu.jpg", "TloKontynuacja": "kontynuacja.jpg",
    "TloNewGracz": "nowy.jpg",
    "P15": "pola15.jpg", "P18": "pola18.jpg", "P21": "pola21.jpg", "P24": "pola24.jpg",
}
PROGRESSIVE = {"laka.jpg"}  # one progressive picture keeps both decoder paths in use

FLOWER_COLOURS = [(240, 80, 90), (250, 220, 60), (250, 250, 250), (170, 110, 230), (250, 150, 60)]


def outer():
    w, h = 60, 1024
    img = vgradient((w, h), [(0, (120, 176, 90)), (0.5, (92, 150, 66)), (1, (56, 104, 40))])
    img = texture(img, seed=51, strength=6)
    d = ImageDraw.Draw(img)
    rng = random.Random(52)
    for _ in range(900):  # blades of grass; kept off the edges so the columns join cleanly
        x, y = rng.randrange(3, w - 3), rng.randrange(0, h)
        c = mix((40, 90, 30), (150, 200, 110), rng.random())
        d.line([(x, y), (x + rng.choice((-1, 0, 1)), y - rng.randrange(4, 10))], fill=c)
    return img


def flower(d, s, x, y, r, colour):
    for k in range(5):
        a = k * 2 * math.pi / 5
        px, py = x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a)
        d.ellipse([(px - r * 0.6) * s, (py - r * 0.6) * s, (px + r * 0.6) * s, (py + r * 0.6) * s],
                  fill=colour + (255,), outline=shade(colour, 0.7) + (255,))
    d.ellipse([(x - r * 0.45) * s, (y - r * 0.45) * s, (x + r * 0.45) * s, (y + r * 0.45) * s], fill=(240, 180, 30, 255))


def clouds(img, seed, band):
    rng = random.Random(seed)
    w, _ = img.size
    mask = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(mask)
    for _ in range(6):
        cx, cy = rng.randrange(60, w - 60), rng.randrange(*band)
        for _ in range(6):
            rx, ry = rng.randrange(18, 40), rng.randrange(10, 20)
            ox, oy = rng.randrange(-40, 40), rng.randrange(-8, 8)
            d.ellipse([cx + ox - rx, cy + oy - ry, cx + ox + rx, cy + oy + ry], fill=220)
    mask = mask.filter(ImageFilter.GaussianBlur(4))
    img.paste(Image.new("RGB", img.size, (252, 252, 255)), (0, 0), mask)


def face(L):
    w, h = L["Program.Width"], L["Program.Height"]
    horizon = 150
    img = vgradient((w, h), [(0, (110, 170, 230)), (horizon / h, (200, 228, 246)), (horizon / h + 0.001, (120, 180, 80)),
                             (1, (60, 120, 44))])
    img = texture(img, seed=53, strength=4)
    # the sun with a soft halo
    halo = Image.new("L", img.size, 0)
    ImageDraw.Draw(halo).ellipse([20, -40, 160, 100], fill=160)
    img.paste(Image.new("RGB", img.size, (255, 246, 200)), (0, 0), halo.filter(ImageFilter.GaussianBlur(18)))
    rounded_panel(img, (60, 0, 120, 60), 30, (255, 226, 90), outline=(240, 190, 60))
    clouds(img, 54, (30, 110))
    # distant hills on the horizon
    def hills(d, s):
        pts = [(0, horizon * s)] + [(x * s, (horizon - 18 - 14 * math.sin(x / 90) - 8 * math.sin(x / 37)) * s)
                                    for x in range(0, w + 1, 6)] + [(w * s, horizon * s)]
        d.polygon(pts, fill=(100, 160, 90, 255))
    layer = smooth_draw((w, horizon + 2), hills)
    img.paste(layer, (0, 0), layer)
    # grass blades and flowers across the meadow
    rng = random.Random(55)
    d = ImageDraw.Draw(img)
    for _ in range(5000):
        x, y = rng.randrange(0, w), rng.randrange(horizon + 4, h)
        c = mix((40, 96, 30), (160, 210, 110), rng.random())
        d.line([(x, y), (x + rng.choice((-1, 0, 1)), y - rng.randrange(3, 8))], fill=c)
    bx, by = L["DoWytarcia.Left"], L["DoWytarcia.Top"]
    spots = []
    while len(spots) < 70:
        x, y = rng.randrange(12, w - 12), rng.randrange(horizon + 10, h - 12)
        if bx - 20 < x < bx + 635 and by - 20 < y < by + 445:
            continue
        spots.append((x, y, rng.uniform(3.5, 7.0), rng.choice(FLOWER_COLOURS)))

    def meadow_flowers(dd, s):
        for x, y, r, c in spots:
            flower(dd, s, x, y, r, c)
    layer = smooth_draw((w, h), meadow_flowers)
    img.paste(layer, (0, 0), layer)
    bevel(img, (0, 0, w - 1, h - 1), (200, 240, 170), (30, 60, 20), width=2)
    centred_text(img, (300, 26, 820, 100), "ballpush", font(50), (255, 255, 255), shadow=(60, 110, 160))
    # the board lies on a patch of trodden earth inside a wooden frame
    x1, y1 = bx + 615, by + 425
    rounded_panel(img, (bx - 10, by - 10, x1 + 10, y1 + 10), 12, (150, 104, 60), outline=(80, 50, 24))
    pane = vgradient((615, 425), [(0, (120, 150, 80)), (1, (100, 134, 66))])
    pane = texture(pane, seed=56, strength=7, cell=3)
    img.paste(pane, (bx, by))
    bevel(img, (bx - 1, by - 1, x1, y1), (80, 50, 24), (220, 180, 120))
    push_button(img, box(L, "Menu"), (120, 176, 90), (255, 255, 255), "Menu", font(13))
    mark_button(img, box(L, "Minimize"), (120, 176, 90), (255, 255, 255), "minimize")
    mark_button(img, box(L, "Close"), (210, 80, 60), (255, 255, 255), "close")
    return img


def box(L, prefix):
    x, y, w, h = (L[f"{prefix}.{p}"] for p in ("Left", "Top", "Width", "Height"))
    return (x, y, x + w, y + h)


def panel(size, seed, corner_flowers=True):
    w, h = size
    img = vgradient(size, [(0, (250, 248, 226)), (1, (226, 236, 200))])
    img = texture(img, seed=seed, strength=4, cell=2)
    bevel(img, (0, 0, w - 1, h - 1), (255, 255, 255), (70, 110, 50))
    bevel(img, (1, 1, w - 2, h - 2), (236, 244, 220), (130, 160, 100))
    if corner_flowers:
        rng = random.Random(seed)
        pts = [(w - 12 - rng.randrange(0, 14), h - 10 - rng.randrange(0, 10), rng.uniform(2.5, 4), rng.choice(FLOWER_COLOURS))
               for _ in range(3)]

        def paint(d, s):
            for x, y, r, c in pts:
                flower(d, s, x, y, r, c)
        layer = smooth_draw((w, h), paint)
        img.paste(layer, (0, 0), layer)
    return img


def status(L):
    w, h = L["PStatus.Width"], L["PStatus.Height"]
    img = vgradient((w, h), [(0, (170, 120, 70)), (1, (120, 80, 44))])
    img = texture(img, seed=57, strength=8)
    bevel(img, (0, 0, w - 1, h - 1), (230, 190, 130), (60, 36, 16))
    d = ImageDraw.Draw(img)
    for i in range(1, 5):
        lx, ly, lw = L[f"LStatus{i}.Left"], L[f"LStatus{i}.Top"], L[f"LStatus{i}.Width"]
        field = (lx - 4, 4, min(lx + lw + 4, w - 5), h - 5)
        d.rectangle(field, fill=(246, 242, 220))
        bevel(img, field, (80, 50, 24), (240, 220, 170))
    return img


def _pebbles(img, T):
    rng = random.Random(T)
    spots = [(rng.uniform(0.15, 0.85), rng.uniform(0.15, 0.85), rng.uniform(0.05, 0.09)) for _ in range(3)]

    def paint(d, s, T):
        u = T * s
        for x, y, r in spots:
            d.ellipse([(x - r) * u, (y - r * 0.7) * u, (x + r) * u, (y + r * 0.7) * u], fill=(150, 130, 100, 160))

    sketch(img, T, paint)


def _hedge(img, T):
    rng = random.Random(T + 100)
    leaves = [(rng.uniform(0.1, 0.9), rng.uniform(0.1, 0.9), rng.choice(((40, 100, 30), (90, 150, 60), (60, 120, 40))))
              for _ in range(9)]

    def paint(d, s, T):
        u = T * s
        r = 0.12 * u
        for x, y, c in leaves:
            d.ellipse([x * u - r, y * u - r * 0.7, x * u + r, y * u + r * 0.7], fill=c + (255,))

    sketch(img, T, paint)


TILES = {
    "floor": (200, 172, 122), "floor_noise": 8, "floor_motif": _pebbles,
    "hole_ring": (110, 72, 36), "hole_pit": (34, 22, 10),
    "ball": (214, 40, 40), "ball_edge": (80, 10, 10),
    "wall": (70, 128, 50), "wall_noise": 12, "wall_face": _hedge,
    "keeper_skin": (246, 208, 170), "keeper_body": (236, 196, 40), "keeper_legs": (60, 80, 140),
    "keeper_outline": (30, 24, 10), "keeper_hat": keeper_cap((222, 190, 110)),
    "shadow": (40, 60, 26),
}


def pictures(L, S, tile_sheet):
    size = lambda p: (L[f"{p}.Width"], L[f"{p}.Height"])  # noqa: E731
    out = {
        PICTURES["TloBig"]: outer(),
        PICTURES["Adres"]: face(L),
        PICTURES["TloUstawienia"]: panel(size("PUstawienia"), 61),
        PICTURES["TloStatus"]: status(L),
        PICTURES["TloPrzyciski"]: arrow_strip(size("PUstawieniaPrzyciski"), (226, 236, 200), (120, 176, 90),
                                              (255, 255, 255)),
        PICTURES["TloMenu"]: panel(size("PMenu"), 62),
        PICTURES["TloKontynuacja"]: panel(size("PKontynuacja"), 63),
        PICTURES["TloNewGracz"]: panel(size("PNowyGracz"), 64),
    }
    for T in (15, 18, 21, 24):
        out[PICTURES[f"P{T}"]] = tile_sheet(T, TILES)
    return out
