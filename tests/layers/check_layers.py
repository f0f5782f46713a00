#!/usr/bin/env python3
"""Checks that the game's libraries include only the libraries below them.

Each folder under src/ is one library target with its own CMakeLists.txt. A header of a higher layer
included from a lower one would tie the layers into a circle again, so every quoted include is checked
against the table below, which mirrors the targets' link dependencies.
"""
import pathlib
import re
import sys

# Which folders each folder may include from (besides itself).
ALLOWED = {
    "files": set(),
    "text": set(),
    "kernel": set(),
    "levels": {"kernel", "text", "files"},
    "players": {"levels", "kernel", "text", "files"},
    "core": {"players", "levels", "kernel", "text", "files"},
    "solver": {"kernel"},
    "assist": {"solver", "kernel"},
    "generator": {"solver", "levels", "kernel", "text"},
    "editor": {"generator", "solver", "players", "levels", "kernel", "text"},
    "ui": set(),
    "platform/headless": {"ui"},
    "platform/sdl": {"ui"},
    "render": {"ui", "core", "players", "levels", "kernel", "text"},
    "skins": {"ui", "files"},
    "sound": {"ui", "text", "files"},
    "shell": {"ui", "render", "skins", "sound", "editor", "generator", "assist", "solver", "core", "players",
              "levels", "kernel", "text", "files"},
    "app": {"ui", "platform/sdl", "platform/headless", "shell", "render", "skins", "sound", "editor",
            "generator", "assist", "solver", "core", "players", "levels", "kernel", "text", "files"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(include: str) -> str:
    parts = include.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def main(source: pathlib.Path) -> int:
    src = source / "src"
    problems = []
    for folder in ALLOWED:
        if not (src / folder / "CMakeLists.txt").is_file():
            problems.append(f"src/{folder} has no CMakeLists.txt of its own")
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(src)
        owner = folder_of(str(rel))
        if owner not in ALLOWED:
            problems.append(f"src/{rel}: folder {owner} is in no layer")
            continue
        for include in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = folder_of(include)
            if target != owner and target not in ALLOWED[owner]:
                problems.append(f"src/{rel} includes \"{include}\": {owner} may not use {target}")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} include(s) out of layer" if problems else "every include keeps to its layer")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
