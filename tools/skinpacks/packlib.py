# Shared parts of the shipped skin packages: the layout keys of Info.txt, writing the description, and a
# preview that lays the pictures out the way the game does.
"""A package's layout starts from STANDARD_LAYOUT (every key the game reads, in the order it reads
them, with the positions our built-in skins use) and overrides what differs."""

from PIL import Image, ImageDraw

from skinlib import bevel, font, push_button
from tiles import draw_test_board

# (key, value) in the game's reading order. Keys keep the spelling the game expects.
STANDARD_LAYOUT = [
    ("Program.Width", 800), ("Program.Height", 572), ("DoWytarcia.Left", 175), ("DoWytarcia.Top", 110),
    ("Minimize.Left", 751), ("Minimize.Top", 9), ("Minimize.Width", 16), ("Minimize.Height", 16),
    ("Close.Left", 774), ("Close.Top", 9), ("Close.Width", 19), ("Close.Height", 17),
    ("Menu.Left", 18), ("Menu.Top", 121), ("Menu.Width", 94), ("Menu.Height", 20),
    ("PMenu.Left", 14), ("PMenu.Top", 145), ("PMenu.Width", 105), ("PMenu.Height", 224),
    ("NGra.Left", 9), ("LNGra.Top", 8), ("LGraRestart.Left", 15), ("LGraRestart.Top", 22),
    ("LGraCofnij.Left", 15), ("LGraCofnij.Top", 36), ("Kreska1.Left", 15), ("Kreska1.Top", 54),
    ("LNGracz.Left", 9), ("LNGracz.Top", 62), ("LGraczNew.Left", 15), ("LGraczNew.Top", 75),
    ("LGraczKontynuacja.Left", 15), ("LGraczKontynuacja.Top", 89), ("LStatystyka.Left", 15),
    ("LStatystyka.Top", 103), ("LGraczLosowo.Left", 15), ("LGraczLosowo.Top", 117), ("Kreska2.Left", 15),
    ("Kreska2.Top", 138), ("LNUstawienia.Left", 9), ("LNUstawienia.Top", 148), ("LPomoc.Left", 9),
    ("LPomoc.Top", 165), ("LClose.Left", 9), ("LClose.Top", 191),
    ("PUstawienia.Left", 120), ("PUstawienia.Top", 280), ("PUstawienia.Width", 224), ("PUstawienia.Height", 224),
    ("LUstawienia.Left", 5), ("LUstawienia.Top", 4), ("LUstawieniaJezyk.Left", 12), ("LUstawieniaJezyk.Top", 19),
    ("LUstawieniaDzwieki.Left", 122), ("LUstawieniaDzwieki.Top", 19), ("LUstawieniaPolski.Left", 31),
    ("LUstawieniaPolski.Top", 35), ("LUstawieniaAngielski.Left", 31), ("LUstawieniaAngielski.Top", 52),
    ("ChUstawieniaPolski.Left", 13), ("ChUstawieniaPolski.Top", 36), ("ChUstawieniaAngielski.Left", 13),
    ("ChUstawieniaAngielski.Top", 52), ("LUstawieniaMuzyka.Left", 140), ("LUstawieniaMuzyka.Top", 35),
    ("LUstawieniaEfekty.Left", 140), ("LUstawieniaEfekty.Top", 52), ("ChUstawieniaMuzyka.Left", 122),
    ("ChUstawieniaMuzyka.Top", 36), ("ChUstawieniaDzwieki.Left", 122), ("ChUstawieniaDzwieki.Top", 52),
    ("LUstawieniaSkora.Left", 14), ("LUstawieniaSkora.Top", 75), ("LUstawieniaZestaw.Left", 126),
    ("LUstawieniaZestaw.Top", 75),
    ("PPodSkory.Left", 16), ("PPodSkory.Top", 92), ("PPodSkory.Width", 79), ("PpodSkory.Height", 66),
    ("PPodZestawy.Left", 120), ("PPodZestawy.Top", 92), ("PPodZestawy.Width", 84), ("PPodZestawy.Height", 78),
    ("PUstawieniaPrzyciski.Left", 164), ("PUstawieniaPrzyciski.Top", 183), ("PUstawieniaPrzyciski.Width", 42),
    ("PUstawieniaPrzyciski.Height", 22),
    ("LUstawieniaTop.Left", 0), ("LUstawieniaTop.Top", 0), ("LUstawieniaTop.Width", 17), ("LUstawieniaTop.Height", 17),
    ("LUstawieniaDown.Left", 23), ("LUstawieniaDown.Top", 0), ("LUstawieniaDown.Width", 17),
    ("LUstawieniaDown.Height", 17),
    ("PPrzyciskiSkory.Left", 55), ("PPrzyciskiSkory.Top", 161), ("PPrzyciskiSkory.Width", 42),
    ("PPrzyciskiSkory.Height", 22),
    ("LTopSkory.Left", 0), ("LTopSkory.Top", 0), ("LTopSkory.Width", 17), ("LTopSkory.Height", 17),
    ("LDownSkory.Left", 23), ("LDownSkory.Top", 0), ("LDownSkory.Width", 17), ("LDownSkory.Height", 17),
    ("BustawieniaWprowadz.left", 13), ("BustawieniaWprowadz.top", 194), ("BustawieniaWprowadz.height", 21),
    ("BustawieniaWprowadz.width", 88),
    ("RamkaJezyk.left", 6), ("RamkaJezyk.top", 24), ("RamkaJezyk.width", 100), ("RamkaJezyk.Height", 49),
    ("RamkaDzwiek.left", 112), ("RamkaDzwiek.top", 24), ("RamkaDzwiek.width", 100), ("RamkaDzwiek.Height", 49),
    ("RamkaSkora.left", 6), ("RamkaSkora.top", 81), ("RamkaSkora.width", 100), ("RamkaSkora.Height", 107),
    ("RamkaZestawy.left", 112), ("RamkaZestawy.top", 81), ("RamkaZestawy.width", 100), ("RamkaZestawy.Height", 131),
    ("PKontynuacja.Left", 122), ("PKontynuacja.Top", 240), ("PKontynuacja.Width", 105), ("PKontynuacja.Height", 224),
    ("LKontynuacjaGracz.Left", 9), ("LKontynuacjaGracz.Top", 5), ("LWybierzKontynuacja.Left", 8),
    ("LWybierzKontynuacja.Top", 20),
    ("PPodListaGraczy.Left", 8), ("PPodListaGraczy.Top", 36), ("PPodListaGraczy.Width", 87),
    ("PPodListaGraczy.Height", 119),
    ("PKontynuacjaGraczPrzyciski.Left", 56), ("PKontynuacjaGraczPrzyciski.Top", 162),
    ("PKontynuacjaGraczPrzyciski.Width", 42), ("PKontynuacjaGraczPrzyciski.Height", 22),
    ("LKontynuacjaTop.Left", 0), ("LKontynuacjaTop.Top", 0), ("LKontynuacjaTop.Width", 17),
    ("LKontynuacjaTop.Height", 17),
    ("LKontynuacjaDown.Left", 23), ("LKontynuacjaDown.Top", 0), ("LKontynuacjaDown.Width", 17),
    ("LKontynuacjaDown.Height", 17),
    ("BAnulujKontynuacja.Left", 9), ("BAnulujKontynuacja.Top", 189), ("BAnulujKontynuacja.Width", 88),
    ("BAnulujKontynuacja.Height", 25),
    ("PNowyGracz.Left", 122), ("PNowyGracz.Top", 220), ("PNowyGracz.Width", 104), ("PNowyGracz.Height", 155),
    ("LNowyGracz.Left", 9), ("LNowyGracz.Top", 5), ("LPodajImie.Left", 8), ("LPodajImie.Top", 20),
    ("ENowyGracz.Left", 7), ("ENowyGracz.Top", 39),
    ("BwprowadzNowyGracz.Left", 8), ("BwprowadzNowyGracz.Top", 80), ("BwprowadzNowyGracz.Width", 89),
    ("BwprowadzNowyGracz.Height", 25),
    ("BAnulujNowyGracz.Left", 8), ("BAnulujNowyGracz.Top", 109), ("BAnulujNowyGracz.Width", 89),
    ("BAnulujNowyGracz.Height", 25),
    ("PStatus.Left", 8), ("PStatus.Top", 538), ("PStatus.Height", 27), ("PStatus.Width", 786),
    ("LStatus1.Left", 10), ("LStatus1.Top", 5), ("LStatus2.Left", 217), ("LStatus2.Top", 5),
    ("LStatus3.Left", 425), ("LStatus3.Top", 5), ("LStatus4.Left", 633), ("LStatus4.Top", 5),
]

# Read only when a package places the statistics window itself.
STATISTICS_KEYS = ["FStatystyka.Left", "FStatystyka.Top", "FStatystyka.Height", "FStatystyka.Width",
                   "FLStatystyka.Left", "FLStatystyka.Top", "FLStatystyka.Height", "FLStatystyka.Width",
                   "LStatystykaDane.Left", "LStatystykaDane.Top", "LStatystykaDane.Height", "LStatystykaDane.Width",
                   "BStatystykaClose.Left", "BStatystykaClose.Top", "BStatystykaClose.Height",
                   "BStatystykaClose.Width"]

COLOUR_KEYS = ["KolorFonta", "KolorEdita", "KolorButtona", "KolorListBoxa", "LUstawieniaDzwieki.Color",
               "LUstawieniaJezyk.Color", "LUstawieniaZestaw.Color", "LUstawieniaSkora.Color"]

TILE_SIZES = (15, 18, 21, 24)


def layout(overrides, statistics=None):
    """The standard layout with `overrides` applied, plus the statistics keys when given."""
    values = dict(STANDARD_LAYOUT)
    optional = {f"LStatus{i}.{part}" for i in range(1, 5) for part in ("Width", "Height")}
    unknown = set(overrides) - set(values) - set(STATISTICS_KEYS) - optional
    if unknown:
        raise SystemExit(f"unknown layout keys: {sorted(unknown)}")
    values.update({k: v for k, v in overrides.items() if k in values})
    ordered = [(k, values[k]) for k, _ in STANDARD_LAYOUT]
    # the status labels' sizes are optional; a package that sets them lists them after their positions
    for k in ("LStatus1", "LStatus2", "LStatus3", "LStatus4"):
        for part in ("Width", "Height"):
            if f"{k}.{part}" in overrides:
                ordered.append((f"{k}.{part}", overrides[f"{k}.{part}"]))
    if statistics:
        missing = [k for k in STATISTICS_KEYS if k not in statistics]
        if missing:
            raise SystemExit(f"statistics keys missing: {missing}")
        ordered += [(k, statistics[k]) for k in STATISTICS_KEYS]
    return ordered


def info_text(title, lines, colours, pictures):
    """Info.txt as bytes: CR LF lines, Windows-1250."""
    out = [f"; {title}", "; skin package for ballpush, drawn by tools/skinpacks/make_packages.py", ""]
    out += [f"{k}={v}" for k, v in lines]
    out.append("")
    for k in COLOUR_KEYS:
        out.append(f"{k}={colours[k]}")
    out.append("")
    for k, v in pictures:
        out.append(f"{k}={v}")
    return ("\r\n".join(out) + "\r\n").encode("cp1250")


def value(lines, key):
    for k, v in lines:
        if k.lower() == key.lower():
            return v
    raise KeyError(key)


def text(img, xy, caption, colour, bold=False):
    ImageDraw.Draw(img).text(xy, caption, font=font(11, bold), fill=colour)


def rect(lines, prefix, order=("Left", "Top", "Width", "Height")):
    return tuple(value(lines, f"{prefix}.{p}") for p in order)


TEST_BOARD = ["#####  ", "#_._###", "#_$__.#", "#*@$__#", "##_$_##", " #_._# ", " ##### "]


def preview(pictures, lines, names, colours_rgb, screen=(1024, 768)):
    """The window on a screen: outer background, face with test boards, menu, settings panel and status."""
    W, H = screen
    out = Image.new("RGB", (W, H))
    back = pictures[names["TloBig"]]
    bw, bh = back.size
    if bh < H:
        for i in range(W // bw + 1):
            for j in range(H // bh + 1):
                out.paste(back, (i * bw, j * bh))
    else:
        band = back.crop((0, (bh - H) // 2, bw, (bh - H) // 2 + H))
        for i in range(W // bw + 1):
            out.paste(band, (i * bw, 0))
    face = pictures[names["Adres"]].copy()
    bx, by = value(lines, "DoWytarcia.Left"), value(lines, "DoWytarcia.Top")
    x = bx + 8
    for T in (24, 21, 18, 15):
        draw_test_board(face, pictures[names[f"P{T}"]], T, (x, by + 30), TEST_BOARD)
        x += 7 * T + 18
    ink = colours_rgb["text"]
    mx, my, _, _ = rect(lines, "PMenu")
    face.paste(pictures[names["TloMenu"]], (mx, my))
    rows = [("NGra", "LNGra", "Game", True), ("LGraRestart", None, "Restart level", False),
            ("LGraCofnij", None, "Undo move", False), ("LNGracz", None, "Player", True),
            ("LGraczNew", None, "New player...", False), ("LGraczKontynuacja", None, "Continuation...", False),
            ("LStatystyka", None, "Statistic...", False), ("LGraczLosowo", None, "Chance level", False),
            ("LNUstawienia", None, "Options", True), ("LPomoc", None, "Help", True), ("LClose", None, "Close", True)]
    for left_key, top_key, caption, bold in rows:
        lx = value(lines, f"{left_key}.Left")
        ly = value(lines, f"{top_key or left_key}.Top")
        text(face, (mx + lx, my + ly), caption, ink, bold)
    d = ImageDraw.Draw(face)
    for k in ("Kreska1", "Kreska2"):
        kx, ky = value(lines, f"{k}.Left"), value(lines, f"{k}.Top")
        d.line([(mx + kx, my + ky), (mx + kx + 80, my + ky)], fill=ink)
    settings_panel(face, pictures, lines, names, colours_rgb)
    sx, sy = value(lines, "PStatus.Left"), value(lines, "PStatus.Top")
    sw, sh = value(lines, "PStatus.Width"), value(lines, "PStatus.Height")
    face.paste(pictures[names["TloStatus"]].crop((0, 0, sw, sh)), (sx, sy))
    for i, caption in enumerate(("Player: Anonimus", "Level: 3/60", "Name: Warm-up", "Copyright: ballpush team")):
        k = f"LStatus{i + 1}"
        lw = dict(lines).get(f"{k}.Width", 170)
        tw = d.textlength(caption, font=font(11, False))
        text(face, (sx + value(lines, f"{k}.Left") + (lw - tw) / 2, sy + value(lines, f"{k}.Top")), caption, ink)
    out.paste(face, ((W - face.width) // 2, (H - face.height) // 2))
    return out


def settings_panel(face, pictures, lines, names, colours_rgb):
    px, py, pw, ph = rect(lines, "PUstawienia")
    panel = pictures[names["TloUstawienia"]].crop((0, 0, pw, ph))
    ink = colours_rgb["text"]
    d = ImageDraw.Draw(panel)
    for frame in ("RamkaJezyk", "RamkaDzwiek", "RamkaSkora", "RamkaZestawy"):
        fx, fy, fw, fh = (value(lines, f"{frame}.{p}") for p in ("left", "top", "width", "Height"))
        bevel(panel, (fx, fy, fx + fw - 1, fy + fh - 1), colours_rgb["frame_dark"], colours_rgb["frame_light"])
    labels = [("LUstawienia", "Options", True, None), ("LUstawieniaJezyk", "Language", True, "label_a"),
              ("LUstawieniaDzwieki", "Sounds", True, "label_a"), ("LUstawieniaPolski", "Polish", False, None),
              ("LUstawieniaAngielski", "English", False, None), ("LUstawieniaMuzyka", "Music", False, None),
              ("LUstawieniaEfekty", "Effects", False, None), ("LUstawieniaSkora", "Skin", True, "label_b"),
              ("LUstawieniaZestaw", "Level set", True, "label_b")]
    for key, caption, bold, back in labels:
        lx, ly = value(lines, f"{key}.Left"), value(lines, f"{key}.Top")
        if back:
            tw = d.textlength(caption, font=font(11, bold))
            d.rectangle([lx - 1, ly, lx + tw + 1, ly + 13], fill=colours_rgb[back])
        text(panel, (lx, ly), caption, ink, bold)
    for key, checked in (("ChUstawieniaPolski", False), ("ChUstawieniaAngielski", True),
                         ("ChUstawieniaMuzyka", False), ("ChUstawieniaDzwieki", True)):
        cx, cy = value(lines, f"{key}.Left"), value(lines, f"{key}.Top")
        d.rectangle([cx, cy, cx + 12, cy + 12], fill=(255, 255, 255), outline=(60, 60, 60))
        if checked:
            d.line([(cx + 3, cy + 6), (cx + 5, cy + 9), (cx + 10, cy + 3)], fill=(0, 0, 0), width=2)
    for key, items in (("PPodSkory", ["Air", "Floor", "Snake", "Meadow", "Night"]),
                       ("PPodZestawy", ["Tervasol1-1", "Warm-up", "Corners"])):
        lx, ly, lw, lh = (value(lines, f"{key}.{p}") for p in ("Left", "Top", "Width", "Height"))
        if key == "PPodSkory":
            lh = value(lines, "PpodSkory.Height")
        d.rectangle([lx, ly, lx + lw - 1, ly + lh - 1], fill=colours_rgb["list"])
        for i, item in enumerate(items):
            if 13 * i + 13 <= lh:
                if i == 0:
                    d.rectangle([lx, ly + 1, lx + lw - 1, ly + 13], fill=(0, 0, 128))
                text(panel, (lx + 2, ly + 13 * i), item, (255, 255, 255) if i == 0 else ink)
    sx, sy = value(lines, "PUstawieniaPrzyciski.Left"), value(lines, "PUstawieniaPrzyciski.Top")
    panel.paste(pictures[names["TloPrzyciski"]], (sx, sy))
    bx, by = value(lines, "BustawieniaWprowadz.left"), value(lines, "BustawieniaWprowadz.top")
    bw, bh = value(lines, "BustawieniaWprowadz.width"), value(lines, "BustawieniaWprowadz.height")
    push_button(panel, (bx, by, bx + bw, by + bh), colours_rgb["button"], ink, "Apply", font(11, False))
    face.paste(panel, (px, py))
