#!/usr/bin/python3
# Usage: /usr/bin/python3 tools/skins/make_skins.py [air|floor|snake ...] [--no-preview]   (writes resources/*.jpg, docs/content/*.png)
"""Generates the pictures of the three built-in skins (Air, Floor, Snake) as JPEG files named
after their resources, and preview pictures that show each skin the way the game lays it
out on a 1024 x 768 screen, with test boards at all four tile sizes and the panels filled
with sample captions in the skin's own colours.

Every run writes byte-identical files: all noise is seeded and Pillow's encoder is stable.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(Path(__file__).resolve().parent))

from PIL import Image, ImageDraw  # noqa: E402

import importlib  # noqa: E402

from skinlib import bevel, font, push_button, shade  # noqa: E402
from tiles import SIZES, draw_test_board, tile_sheet  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "resources"
PREVIEWS = ROOT / "docs" / "content"
SKINS = ("air", "floor", "snake")
# Sizes the game expects for each role (status bar and new-player panel differ per skin).
FIXED_SIZES = {"outer": (50, 1024), "face": (800, 572), "settings": (224, 224), "strip": (42, 22), "menu": (105, 224)}
PROGRESSIVE = {"tlosnake"}
TEST_BOARD = ["#####  ", "#_._###", "#_$__.#", "#*@$__#", "##_$_##", " #_._# ", " ##### "]


def save_jpeg(img, name):
    path = RESOURCES / f"{name}.jpg"
    img.convert("RGB").save(path, "JPEG", quality=90, subsampling=0, progressive=name in PROGRESSIVE, optimize=False)
    return path


def render(skin):
    """Returns {resource name: picture} for one skin, checking every size."""
    names, layout = skin.NAMES, skin.LAYOUT
    pictures = {
        names["outer"]: (skin.outer(), FIXED_SIZES["outer"]),
        names["face"]: (skin.face(), FIXED_SIZES["face"]),
        names["settings"]: (skin.settings(), FIXED_SIZES["settings"]),
        names["status"]: (skin.status(), layout["status_size"]),
        names["strip"]: (skin.strip(), FIXED_SIZES["strip"]),
        names["menu"]: (skin.menu(), FIXED_SIZES["menu"]),
        names["newplayer"]: (skin.newplayer(), layout["newplayer_size"]),
    }
    for T in SIZES:
        pictures[names["tiles"][T]] = (tile_sheet(T, skin.TILES), (6 * T, T))
    out = {}
    for name, (img, size) in pictures.items():
        if img.size != size:
            raise SystemExit(f"{name}: drawn {img.size}, expected {size}")
        out[name] = img
    return out


def screen_preview(skin, pics):
    """The whole window as the game composes it on a 1024 x 768 work area, menu open."""
    names, layout = skin.NAMES, skin.LAYOUT
    W, H = 1024, 768
    screen = Image.new("RGB", (W, H))
    band = pics[names["outer"]].crop((0, (1024 - H) // 2, 50, (1024 - H) // 2 + H))
    for i in range(W // 50 + 1):
        screen.paste(band, (i * 50, 0))
    face = pics[names["face"]].copy()
    x, y = 175 + 8, 110 + 30
    for T in (24, 21, 18, 15):
        sheet = pics[names["tiles"][T]]
        draw_test_board(face, sheet, T, (x, y), TEST_BOARD)
        x += 7 * T + 18
    # a larger board of 15-pixel tiles along the bottom of the board area shows the shadow at length
    wide = ["#" * 40] + ["#" + "_$_." * 9 + "__#"] * 2 + ["#" * 40]
    draw_test_board(face, pics[names["tiles"][15]], 15, (175 + 7, 110 + 425 - 4 * 15 - 12), [r[:40] for r in wide])
    mx, my = layout["pmenu"]
    face.paste(pics[names["menu"]], (mx, my))
    sample_menu(face, (mx, my), layout)
    sx, sy = layout["status"]
    status_w, status_h = layout["status_shown"]
    face.paste(pics[names["status"]].crop((0, 0, status_w, status_h)), (sx, sy))
    sample_status(face, (sx, sy), layout)
    screen.paste(face, ((W - 800) // 2, (H - 572) // 2))
    return screen


def text(img, xy, caption, colour, bold=False):
    ImageDraw.Draw(img).text(xy, caption, font=font(11, bold), fill=colour)


def sample_menu(img, origin, layout):
    ox, oy = origin
    c = layout["text"]
    rows = [(9, 8, "Game", True), (15, 22, "Restart level", False), (15, 36, "Undo move", False),
            (9, 62, "Player", True), (15, 75, "New player...", False), (15, 89, "Continuation...", False),
            (15, 103, "Statistic...", False), (15, 117, "Chance level", False), (9, 148, "Options", True),
            (9, 165, "Help", True), (9, 191, "Close", True)]
    for x, y, caption, bold in rows:
        text(img, (ox + x, oy + y), caption, c, bold)
    d = ImageDraw.Draw(img)
    for y in (54, 138):
        d.line([(ox + 15, oy + y), (ox + 95, oy + y)], fill=c)


def sample_status(img, origin, layout):
    ox, oy = origin
    captions = ("Player: Anonimus", "Level: 3/60", "Name: Warm-up", "Copyright: ballpush team")
    d = ImageDraw.Draw(img)
    for (x, y), caption in zip(layout["status_labels"], captions):
        w = d.textlength(caption, font=font(11, False))
        text(img, (ox + x + (170 - w) / 2, oy + y), caption, layout["text"])


def panels_preview(skin, pics):
    """The four panels side by side with sample captions, lists and buttons in the skin's colours."""
    names, L = skin.NAMES, skin.LAYOUT
    img = Image.new("RGB", (720, 500), (40, 40, 40))
    img.paste(pics[names["menu"]], (10, 10))
    sample_menu(img, (10, 10), L)
    sample_continuation(img, (130, 10), L, pics[names["menu"]], pics[names["strip"]])
    sample_newplayer(img, (250, 10), L, pics[names["newplayer"]])
    sample_settings(img, (380, 10), L, pics[names["settings"]], pics[names["strip"]])
    # the tile sheets at their own size and enlarged three times, to inspect single pixels
    y = 250
    for T in SIZES:
        sheet = pics[names["tiles"][T]]
        img.paste(sheet, (10, y))
        img.paste(sheet.resize((sheet.width * 3, sheet.height * 3), Image.NEAREST), (170, y))
        y += 3 * T + 6
    return img


def options_preview(skin, pics):
    """The window with no game yet, the menu and the options panel open where the layout puts them."""
    names, L = skin.NAMES, skin.LAYOUT
    W, H = 1024, 768
    screen = Image.new("RGB", (W, H))
    band = pics[names["outer"]].crop((0, (1024 - H) // 2, 50, (1024 - H) // 2 + H))
    for i in range(W // 50 + 1):
        screen.paste(band, (i * 50, 0))
    face = pics[names["face"]].copy()
    face.paste(pics[names["menu"]], L["pmenu"])
    sample_menu(face, L["pmenu"], L)
    sample_settings(face, L["psettings"], L, pics[names["settings"]], pics[names["strip"]])
    status_w, status_h = L["status_shown"]
    face.paste(pics[names["status"]].crop((0, 0, status_w, status_h)), L["status"])
    sample_status(face, L["status"], L)
    screen.paste(face, ((W - 800) // 2, (H - 572) // 2))
    return screen


def sample_continuation(img, origin, L, picture, strip):
    ox, oy = origin
    c = L["text"]
    img.paste(picture, (ox, oy))
    text(img, (ox + 9, oy + 5), "Continuation", c, True)
    text(img, (ox + 8, oy + 20), "Make a choice", c)
    list_box(img, (ox + 8, oy + 36, 87, 119), L, ["Ala", "Bartek", "Kasia", "Zenon"])
    img.paste(strip, (ox + 56, oy + 162))
    button(img, (ox + 9, oy + 189, 88, 25), L, "Cancel")


def sample_newplayer(img, origin, L, picture):
    ox, oy = origin
    c = L["text"]
    img.paste(picture, (ox, oy))
    text(img, (ox + 9, oy + 5), "New player", c, True)
    text(img, (ox + 8, oy + 20), "Give your name", c)
    ImageDraw.Draw(img).rectangle([ox + 7, oy + 39, ox + 95, oy + 58], fill=L["edit"], outline=(0, 0, 0))
    text(img, (ox + 10, oy + 42), "Anonimus", c)
    button(img, (ox + 8, oy + 80, 89, 25), L, "OK")
    button(img, (ox + 8, oy + 109, 89, 25), L, "Cancel")


def sample_settings(img, origin, L, picture, strip):
    ox, oy = origin
    c = L["text"]
    d = ImageDraw.Draw(img)
    img.paste(picture, (ox, oy))
    text(img, (ox + 5, oy + 4), "Options", c, True)
    for fx, fy, fw, fh in ((6, 24, 100, 49), (112, 24, 100, 49), (6, 81, 100, 107), (112, 81, 100, 131)):
        bevel(img, (ox + fx, oy + fy, ox + fx + fw, oy + fy + fh), shade(L["button"], 1.3), shade(L["button"], 0.5))
    for (x, y), caption, bg in (((12, 19), " Language ", L["label_a"]), ((122, 19), " Voices ", L["label_a"]),
                                ((14, 75), " Skins ", L["label_b"]), ((126, 75), " Levels ", L["label_b"])):
        w = d.textlength(caption, font=font(11, False))
        d.rectangle([ox + x, oy + y, ox + x + w, oy + y + 13], fill=bg)
        text(img, (ox + x, oy + y), caption, c)
    for (x, y), caption in (((31, 35), "Polish"), ((31, 52), "English"), ((140, 35), "Music"), ((140, 52), "Effects")):
        d.rectangle([ox + x - 17, oy + y + 1, ox + x - 5, oy + y + 13], fill=(255, 255, 255), outline=(0, 0, 0))
        text(img, (ox + x, oy + y), caption, c)
    list_box(img, (ox + 16, oy + 92, 79, 66), L, ["Air", "Floor", "Snake"])
    list_box(img, (ox + 120, oy + 92, 84, 78), L, ["Warm-up", "Garden", "Tower"])
    img.paste(strip, (ox + 55, oy + 161))
    img.paste(strip, (ox + 164, oy + 183))
    button(img, (ox + 13, oy + 194, 88, 21), L, "OK")


def list_box(img, box, L, items):
    x, y, w, h = box
    d = ImageDraw.Draw(img)
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=L["list"], outline=(0, 0, 0))
    for i, item in enumerate(items):
        if 13 * (i + 1) > h:
            break
        if i == 0:
            d.rectangle([x + 1, y + 1, x + w - 2, y + 13], fill=(0, 0, 128))
            text(img, (x + 3, y + 1), item, (255, 255, 255))
        else:
            text(img, (x + 3, y + 1 + 13 * i), item, L["text"])


def button(img, box, L, caption):
    x, y, w, h = box
    face = L["button"]
    ink = (0, 0, 0) if sum(face) > 384 else (255, 255, 255)
    push_button(img, (x, y, x + w, y + h), face, ink, caption, font(11, False), radius=2)


def check(expected):
    """Reads every written picture back and returns a list of problems (empty when all is well)."""
    problems = []
    total = 0
    for name, size in expected.items():
        path = RESOURCES / f"{name}.jpg"
        with Image.open(path) as img:
            img.load()
            progressive = bool(img.info.get("progressive") or img.info.get("progression"))
            if img.format != "JPEG" or img.mode != "RGB" or img.size != size:
                problems.append(f"{path.name}: {img.format} {img.mode} {img.size}, expected RGB {size}")
            if progressive != (name in PROGRESSIVE):
                problems.append(f"{path.name}: progressive={progressive}")
        total += path.stat().st_size
    if total >= 2 * 1024 * 1024:
        problems.append(f"pictures take {total} bytes")
    return problems


def main():
    RESOURCES.mkdir(exist_ok=True)
    PREVIEWS.mkdir(parents=True, exist_ok=True)
    expected = {}
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    for key in args or SKINS:
        skin = importlib.import_module(key)
        pics = render(skin)
        for name, img in pics.items():
            save_jpeg(img, name)
            expected[name] = img.size
        if "--no-preview" not in sys.argv[1:]:
            screen_preview(skin, pics).save(PREVIEWS / f"preview-{key}.png", optimize=True)
            panels_preview(skin, pics).save(PREVIEWS / f"panels-{key}.png", optimize=True)
            options_preview(skin, pics).save(PREVIEWS / f"options-{key}.png", optimize=True)
    problems = check(expected)
    for problem in problems:
        print("problem:", problem, file=sys.stderr)
    total = sum((RESOURCES / f"{name}.jpg").stat().st_size for name in expected)
    print(f"wrote {len(expected)} pictures, {total // 1024} KiB")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
