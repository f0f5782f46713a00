#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz corpora (tests/fuzz/corpus/<format>/seed-*): pieces of the shipped
files and small hand-made ones. Minimized findings of scripts/fuzz.sh are kept beside them; this script
only touches files whose names start with "seed-": it writes them all anew and removes those it no longer
makes (the seed of a shipped file since removed). Run from anywhere: python3 tests/fuzz/make_seeds.py"""
import io
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORPUS = os.path.join(ROOT, "tests", "fuzz", "corpus")


WRITTEN = set()


def put(fmt, name, data):
    folder = os.path.join(CORPUS, fmt)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "seed-" + name)
    with open(path, "wb") as out:
        out.write(data)
    WRITTEN.add(path)


def remove_stale_seeds():
    for fmt in sorted(os.listdir(CORPUS)):
        folder = os.path.join(CORPUS, fmt)
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.startswith("seed-") and path not in WRITTEN:
                os.remove(path)
                print("make_seeds: removed " + os.path.relpath(path, ROOT))


def read(*parts):
    with open(os.path.join(ROOT, *parts), "rb") as f:
        return f.read()


def pak_members(data):
    magic, offset, length = struct.unpack_from("<4sii", data, 0)
    members = {}
    for at in range(offset, offset + length, 128):
        name = data[at:at + 120].split(b"\0", 1)[0].decode("latin-1")
        start, size = struct.unpack_from("<ii", data, at + 120)
        members[name] = data[start:start + size]
    return members


def pak(members):
    body = b""
    directory = b""
    offset = 12
    for name, content in members:
        body += content
        directory += name.encode("latin-1").ljust(120, b"\0") + struct.pack("<ii", offset, len(content))
        offset += len(content)
    return struct.pack("<4sii", b"PACK", offset, len(directory)) + body + directory


def record(name, level_set, level, moves, balls, pushes):
    n = name.encode("cp1250")[:14]
    s = level_set.encode("cp1250")[:20]
    return (bytes([len(n)]) + n.ljust(14, b"\0") + bytes([len(s)]) + s.ljust(20, b"\0") +
            struct.pack("<iiii", level, moves, balls, pushes))


def start_record(level_set, skin, language, music, effects):
    s = level_set.encode("cp1250")[:14]
    return bytes([len(s)]) + s.ljust(14, b"\0") + b"\0" + struct.pack("<iiii", skin, language, music, effects)


def midi(tracks, declared=None, cut=None):
    chunks = b"".join(b"MTrk" + struct.pack(">I", len(t)) + t for t in tracks)
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) if declared is None else declared, 96) + chunks
    return data if cut is None else data[:cut]


def solver_position(rows, flags=0, keeper=None, width=None, height=None):
    """A position in the solver fuzz entry's layout (tests/fuzz/entries/SolverFuzz.cpp), from level rows."""
    codes = {"#": 0, " ": 1, "@": 1, ".": 4, "+": 4, "$": 5, "*": 6}
    width = max(len(r) for r in rows) if width is None else width
    height = len(rows) if height is None else height
    cells = b""
    for y, row in enumerate(rows, start=1):
        for x in range(1, width + 1):
            c = row[x - 1] if x <= len(row) else "#"
            if c in "@+" and keeper is None:
                keeper = y * 42 + x
            cells += bytes([codes[c]])
    return bytes([width, height]) + struct.pack("<h", -1 if keeper is None else keeper) + bytes([flags]) + cells


def main():
    header = b'<?xml version="1.0" encoding="ISO-8859-1"?>\r\n'
    small = (header + b"<LevelSet>\r\n<Title>Seed</Title>\r\n<LevelCollection Copyright=\"us\">\r\n"
             b"<Level Id=\"1\" Width=\"6\" Height=\"3\">\r\n<L>######</L>\r\n<L>#@$.##</L>\r\n<L>######</L>\r\n"
             b"</Level>\r\n<Level Id=\"2\" Width=\"4\" Height=\"3\">\r\n<L>####</L>\r\n<L>#+*#</L>\r\n"
             b"<L>####</L>\r\n</Level>\r\n</LevelCollection>\r\n</LevelSet>\r\n")
    # The first byte chooses the level (low two bits) and a start without the header (top bit).
    put("levelset", "small", b"\x00" + small)
    put("levelset", "small-level2-no-header", b"\x81" + small)
    levels = os.path.join(ROOT, "data", "Levels")
    for i, name in enumerate(sorted(os.listdir(levels))):
        if name.endswith(".slc"):
            put("levelset", "shipped-" + name, bytes([i & 3]) + read("data", "Levels", name))

    ola = record("Ola", "Tervasol1-1", 3, 1000, 12, -1)
    put("players", "empty", b"")
    put("players", "one", ola)
    put("players", "two-and-a-tail", ola + record("Łucja", "Cellars", 1, 0, 0, 0) + b"partial")
    put("players", "long-lengths", b"\xff" * 52)

    put("start", "default", start_record("Tervasol1-1", 1, 0, 1, 1))
    put("start", "short", start_record("Tervasol1-1", 1, 0, 1, 1)[:20])
    put("start", "odd-values", start_record("Galleries", -3, 7, 0, 0) + b"trailing")

    night = pak_members(read("data", "Skins", "Night.skv"))
    meadow = pak_members(read("data", "Skins", "Meadow.skv"))
    put("skininfo", "night", night["Info.txt"])
    put("skininfo", "meadow", meadow["Info.txt"])
    put("skininfo", "hand-made", b"Program.Width=800\r\nProgram.Height=572\r\nKolorEdita=$00FF8000\r\n"
                                 b"DoWytarcia.Left=100\r\nTloBig=a.jpg\r\n")
    tiny = read("resources", "Pola15.jpg")
    put("skinpack", "info-and-a-picture", pak([("Info.txt", night["Info.txt"]), ("pola15.jpg", tiny)]))
    put("skinpack", "empty-directory", pak([]))
    put("skinpack", "bad-magic", b"KCAP" + pak([("Info.txt", b"x=1")])[4:])

    for name in ("Pola15.jpg", "Pola15K.jpg", "SamolotPrzyciski.jpg", "KwiatekPrzyciski.jpg"):
        put("jpeg", name, read("resources", name))
    try:
        from PIL import Image
        picture = Image.new("RGB", (24, 16), (200, 40, 40))
        for progressive, mode in ((True, "RGB"), (False, "L")):
            out = io.BytesIO()
            picture.convert(mode).save(out, "JPEG", progressive=progressive, quality=90)
            put("jpeg", ("progressive" if progressive else "grayscale") + ".jpg", out.getvalue())
    except ImportError:
        print("make_seeds: no PIL, progressive and grayscale seeds not written", file=sys.stderr)

    voice = os.path.join(ROOT, "data", "Voice")
    for name in sorted(os.listdir(voice)):
        if name.endswith(".mid"):
            put("midi", "shipped-" + name, read("data", "Voice", name))
    track = b"\x00\x90\x3c\x40\x60\x80\x3c\x40\x00\xff\x2f\x00"
    put("midi", "one-track", midi([track]))
    put("midi", "declares-two-has-one", midi([track], declared=2))
    put("midi", "cut-inside-track", midi([track], cut=20))

    corridor = ["######", "#@$ .#", "######"]
    room = ["########", "#  .   #", "# $$ . #", "#  @   #", "# .$## #", "#      #", "########"]
    put("solver", "corridor", solver_position(corridor))
    put("solver", "three-balls-fewest-moves", solver_position(room, flags=1))
    put("solver", "keeper-on-the-last-row", solver_position(["#######", "#     #", "#  .  #", "#  $  #", "##@ ###"]))
    put("solver", "keeper-behind-the-ball", solver_position(["########", "#  .@$ #", "########"]))
    put("solver", "starts-solved", solver_position(["#####", "#@ *#", "#####"]))
    put("solver", "keeper-off-the-board", solver_position(corridor, keeper=-1))
    put("solver", "too-wide", solver_position(corridor, width=41))
    put("solver", "balls-backwards", solver_position(room, flags=2))
    put("solver", "ball-twice", solver_position(room, flags=4))
    put("solver", "floor-outside", solver_position(corridor, flags=8))
    put("solver", "hole-entry-two", solver_position(corridor, flags=16))
    hall = ["#" * 40] + ["#" + " " * 38 + "#" for _ in range(38)] + ["#" * 40]
    for i in range(12):
        hall[3 + 2 * i] = hall[3 + 2 * i][:5 + 2 * i] + "$" + hall[3 + 2 * i][6 + 2 * i:]
        hall[4 + 2 * i] = hall[4 + 2 * i][:30 - i] + "." + hall[4 + 2 * i][31 - i:]
    hall[37] = hall[37][:20] + "@" + hall[37][21:]
    put("solver", "hall-40", solver_position(hall, flags=1))
    remove_stale_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
