#!/usr/bin/python3
# Usage: /usr/bin/python3 tools/skinpacks/make_packages.py [night|meadow ...] [--no-preview]
"""Draws the pictures of the skin packages shipped in data/Skins, writes their Info.txt, checks
that every picture has the size its keys give it, and packs them with tools/skinpack into
data/Skins/<Name>.skv. Also writes docs/content/package-<name>.png, the face as the game
lays it out on a 1024 x 768 screen with the menu and the options panel open.

Deterministic: the same run writes byte-identical packages and previews.
"""

import importlib
import io
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(ROOT / "tools" / "skins"))
sys.path.insert(0, str(ROOT / "tools" / "skinpack"))


import packlib  # noqa: E402
import skinpack  # noqa: E402
from tiles import tile_sheet  # noqa: E402

PACKAGES = ("night", "meadow")
OUT = ROOT / "data" / "Skins"
PREVIEWS = ROOT / "docs" / "content"


def expected_sizes(skin, L, S):
    """{picture key: (width, height)} the layout asks for."""
    size = lambda p: (L[f"{p}.Width"], L[f"{p}.Height"])  # noqa: E731
    sizes = {
        "Adres": (L["Program.Width"], L["Program.Height"]),
        "TloUstawienia": size("PUstawienia"),
        "TloStatus": size("PStatus"),
        "TloPrzyciski": size("PUstawieniaPrzyciski"),
        "TloMenu": size("PMenu"),
        "TloKontynuacja": size("PKontynuacja"),
        "TloNewGracz": size("PNowyGracz"),
    }
    if "TloStatystyka" in skin.PICTURES:
        sizes["TloStatystyka"] = (S["FStatystyka.Width"], S["FStatystyka.Height"]) if S else size("PUstawienia")
    for T in packlib.TILE_SIZES:
        sizes[f"P{T}"] = (6 * T, T)
    for strip in ("PPrzyciskiSkory", "PKontynuacjaGraczPrzyciski"):
        if size(strip) != sizes["TloPrzyciski"]:
            raise SystemExit(f"{skin.NAME}: {strip} differs from the button strip picture")
    return sizes


def jpeg_bytes(img, progressive):
    out = io.BytesIO()
    img.convert("RGB").save(out, "JPEG", quality=90, subsampling=0, progressive=progressive, optimize=False)
    return out.getvalue()


def make(name, preview=True):
    skin = importlib.import_module(name)
    lines = packlib.layout(skin.LAYOUT, skin.STATISTICS)
    L = dict(lines)
    S = skin.STATISTICS
    pics = skin.pictures(L, S, tile_sheet)
    for key, (w, h) in expected_sizes(skin, L, S).items():
        got = pics[skin.PICTURES[key]].size
        if got != (w, h):
            raise SystemExit(f"{skin.NAME}: {key} drawn {got}, the layout asks for {(w, h)}")
    info = packlib.info_text(skin.TITLE, lines, skin.COLOURS, list(skin.PICTURES.items()))
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "Info.txt").write_bytes(info)
        for member, img in pics.items():
            (Path(folder) / member).write_bytes(jpeg_bytes(img, member in getattr(skin, "PROGRESSIVE", ())))
        OUT.mkdir(parents=True, exist_ok=True)
        count = skinpack.build(folder, OUT / f"{skin.NAME}.skv")
    size = (OUT / f"{skin.NAME}.skv").stat().st_size
    print(f"{skin.NAME}.skv: {count} members, {size // 1024} KiB")
    if preview:
        names = dict(skin.PICTURES)
        shot = packlib.preview(pics, lines, names, skin.RGB)
        shot.save(PREVIEWS / f"package-{name}.png", optimize=True)


def main(argv):
    chosen = [a for a in argv[1:] if not a.startswith("--")] or list(PACKAGES)
    for name in chosen:
        if name not in PACKAGES:
            raise SystemExit(f"unknown package {name}; choose from {', '.join(PACKAGES)}")
        make(name, preview="--no-preview" not in argv)


if __name__ == "__main__":
    main(sys.argv)
