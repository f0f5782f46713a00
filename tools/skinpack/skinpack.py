#!/usr/bin/python3
# Builds and lists skin packages (.skv): PAK archives of an Info.txt and the pictures it names.
"""Usage:
  /usr/bin/python3 tools/skinpack/skinpack.py build FOLDER OUT.skv
      Every regular file of FOLDER becomes a member named by its file name, in name order, so the same
      folder always gives the same bytes. The package is written to a temporary file beside OUT.skv and
      renamed over it only when complete.
  /usr/bin/python3 tools/skinpack/skinpack.py list PACKAGE.skv
      Prints offset, size and name of every directory entry.

Layout: a 12-byte header ("PACK", directory offset, directory length), the members' bytes, then one
128-byte directory entry per member (name padded with NUL to 120 bytes, offset, size); integers are
signed 32-bit little-endian. Names are stored in Windows-1250, the game's code page.
"""

import os
import struct
import sys
import tempfile
from pathlib import Path

HEADER = struct.Struct("<4sii")
ENTRY = struct.Struct("<120sii")
NAME_SIZE = 120
LIMIT = 2**31 - 1


class PackError(Exception):
    pass


def member_name(path):
    try:
        name = path.name.encode("cp1250")
    except UnicodeEncodeError:
        raise PackError(f"{path.name}: the name has characters Windows-1250 cannot hold")
    if len(name) > NAME_SIZE:
        raise PackError(f"{path.name}: the name is longer than {NAME_SIZE} bytes")
    return name


def pack_bytes(members):
    """members: list of (name bytes, content bytes) in the order to store."""
    body = bytearray()
    directory = bytearray()
    offset = HEADER.size
    for name, content in members:
        directory += ENTRY.pack(name, offset, len(content))
        body += content
        offset += len(content)
        if offset + len(directory) > LIMIT:
            raise PackError("the package would be larger than 2 GB")
    return HEADER.pack(b"PACK", offset, len(directory)) + bytes(body) + bytes(directory)


def build(folder, out):
    folder, out = Path(folder), Path(out)
    if not folder.is_dir():
        raise PackError(f"{folder}: not a folder")
    files = sorted((p for p in folder.iterdir() if p.is_file()), key=lambda p: p.name)
    if not any(p.name.lower() == "info.txt" for p in files):
        raise PackError(f"{folder}: there is no Info.txt")
    data = pack_bytes([(member_name(p), p.read_bytes()) for p in files])
    handle, temporary = tempfile.mkstemp(prefix=".skinpack-", dir=out.parent or ".")
    try:
        with os.fdopen(handle, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temporary, 0o644)
        os.replace(temporary, out)
    except BaseException:
        os.unlink(temporary)
        raise
    return len(files)


def read_directory(data):
    """[(name bytes, offset, size)] of a package's bytes, checking that everything lies inside."""
    if len(data) < HEADER.size:
        raise PackError("shorter than a package header")
    magic, dir_offset, dir_length = HEADER.unpack_from(data)
    if magic != b"PACK":
        raise PackError("not a PAK archive")
    count = max(0, int(dir_length / ENTRY.size))
    if dir_offset < 0 or dir_offset + count * ENTRY.size > len(data):
        raise PackError("the directory lies beyond the end of the file")
    entries = []
    for i in range(count):
        raw, offset, size = ENTRY.unpack_from(data, dir_offset + i * ENTRY.size)
        name = raw.split(b"\0", 1)[0]
        if offset < 0 or size < 0 or offset + size > len(data):
            raise PackError(f"member {name!r} lies outside the file")
        entries.append((name, offset, size))
    return entries


def list_package(path):
    for name, offset, size in read_directory(Path(path).read_bytes()):
        print(f"{offset:10d} {size:10d}  {name.decode('cp1250')}")


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "build":
            count = build(argv[2], argv[3])
            print(f"{argv[3]}: {count} members")
        elif len(argv) == 3 and argv[1] == "list":
            list_package(argv[2])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except (PackError, OSError) as e:
        print(f"skinpack: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
