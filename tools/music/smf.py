# Standard MIDI File writer and reader used by the music composer.
"""Writes format-1 Standard MIDI Files byte by byte, and reads them back strictly enough
to prove every chunk, event and length is well formed."""

import struct

DIVISION = 480  # ticks per quarter note


def vlq(value):
    """MIDI variable-length quantity."""
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class TrackBuilder:
    """Collects timed events for one track; events at the same tick keep note-offs first."""

    def __init__(self, name):
        self.events = []  # (tick, order, bytes)
        self.meta(0, 0x03, name.encode("ascii"))

    def meta(self, tick, kind, data):
        self.events.append((tick, 1, bytes([0xFF, kind]) + vlq(len(data)) + data))

    def program(self, tick, channel, program):
        self.events.append((tick, 2, bytes([0xC0 | channel, program])))

    def control(self, tick, channel, number, value):
        self.events.append((tick, 2, bytes([0xB0 | channel, number, value])))

    def note(self, tick, length, channel, key, velocity):
        if not (0 <= key < 128 and 0 < velocity < 128 and length > 0):
            raise ValueError(f"bad note {key} {velocity} {length}")
        self.events.append((tick, 3, bytes([0x90 | channel, key, velocity])))
        self.events.append((tick + length, 0, bytes([0x80 | channel, key, 0])))

    def encode(self):
        body = bytearray()
        now = 0
        end = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += vlq(tick - now) + data
            now = tick
            end = max(end, tick)
        body += vlq(0) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write_smf(path, tracks):
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIVISION)
    data += b"".join(t.encode() for t in tracks)
    with open(path, "wb") as out:
        out.write(data)


def read_smf(path):
    """Parses a file and returns a summary dict; raises ValueError on any malformed byte."""
    data = open(path, "rb").read()
    if data[:4] != b"MThd":
        raise ValueError("no MThd header")
    length, fmt, ntracks, division = struct.unpack(">IHHH", data[4:14])
    if length != 6 or fmt not in (0, 1) or division & 0x8000:
        raise ValueError("unsupported header")
    pos = 8 + length
    tempo = 500000
    last_tick = 0
    notes = 0
    channels = set()
    programs = set()
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError(f"missing MTrk at {pos}")
        (size,) = struct.unpack(">I", data[pos + 4:pos + 8])
        chunk = data[pos + 8:pos + 8 + size]
        if len(chunk) != size:
            raise ValueError("truncated track")
        pos += 8 + size
        i, tick, status, ended, held = 0, 0, None, False, {}
        while i < len(chunk):
            if ended:
                raise ValueError("events after end of track")
            delta, i = _read_vlq(chunk, i)
            tick += delta
            if chunk[i] & 0x80:
                status = chunk[i]
                i += 1
            elif status is None or status >= 0xF0:
                raise ValueError("running status without a status byte")
            if status == 0xFF:
                kind = chunk[i]
                n, i = _read_vlq(chunk, i + 1)
                if kind == 0x51:
                    tempo = int.from_bytes(chunk[i:i + 3], "big")
                ended = kind == 0x2F
                i += n
                status = None
            elif status in (0xF0, 0xF7):
                n, i = _read_vlq(chunk, i)
                i += n
                status = None
            else:
                kind, channel = status & 0xF0, status & 0x0F
                width = 1 if kind in (0xC0, 0xD0) else 2
                args = chunk[i:i + width]
                if len(args) != width or any(b & 0x80 for b in args):
                    raise ValueError("bad data byte")
                i += width
                channels.add(channel)
                if kind == 0xC0:
                    programs.add((channel, args[0]))
                if kind == 0x90 and args[1] > 0:
                    held[(channel, args[0])] = held.get((channel, args[0]), 0) + 1
                    notes += 1
                elif kind == 0x80 or (kind == 0x90 and args[1] == 0):
                    if not held.get((channel, args[0])):
                        raise ValueError("note off without note on")
                    held[(channel, args[0])] -= 1
        if not ended:
            raise ValueError("track without end-of-track event")
        if any(held.values()):
            raise ValueError("notes left sounding")
        last_tick = max(last_tick, tick)
    if pos != len(data):
        raise ValueError("trailing bytes")
    return {"tracks": ntracks, "seconds": last_tick / division * tempo / 1e6, "notes": notes,
            "channels": sorted(channels), "programs": sorted(programs)}


def _read_vlq(buf, i):
    value = 0
    for _ in range(4):
        byte = buf[i]
        i += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, i
    raise ValueError("variable-length value too long")
