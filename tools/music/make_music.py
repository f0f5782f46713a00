#!/usr/bin/python3
# Usage: /usr/bin/python3 tools/music/make_music.py [--check]   (writes data/Voice/*.mid; --check only reads them back)
"""Composes the game's background music as General MIDI files in data/Voice/.

Each piece is written from a short description: key, metre, tempo, chord plan, instruments,
rhythm cells and a drum groove. Melodies are our own: a seeded generator walks the scale,
landing on chord tones on the strong beats and closing each four-bar phrase on a long
chord tone; phrases are repeated and varied in a fixed form (A A' B A') so they sound
composed rather than random. The same seeds always give the same files.
"""

import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(Path(__file__).resolve().parent))

from smf import DIVISION, TrackBuilder, read_smf, write_smf  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
VOICE = ROOT / "data" / "Voice"

MAJOR = (0, 2, 4, 5, 7, 9, 11)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
DRUMS = 9  # General MIDI percussion channel (channel 10 counted from 1)

PIECES = [
    {
        "file": "Balloon", "seed": 11, "tempo": 112, "beats": 4, "root": 65, "scale": MAJOR,
        "plan": {"A": [0, 2, 3, 4], "A2": [0, 2, 3, 0], "B": [5, 3, 1, 4], "B2": [5, 3, 4, 4]},
        "form": ["intro", "A", "A2", "B", "B2", "A", "A2", "B", "B2", "A", "A2", "end"],
        "melody": 11, "chords": 4, "bass": 32, "counter": 73,
        "cells": [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [0.5, 0.5, 1, 2], [1, 0.5, 0.5, 2], [2, 1, 1],
                  [0.5, 0.5, 0.5, 0.5, 1, 1], [1, 1, 2]],
        "cadence": [[1, 1, 2], [2, 2], [0.5, 0.5, 1, 2]],
        "comp": [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
        "bassline": [(0, 0, 1.5), (1.5, 2, 0.5), (2, 2, 1), (3, 3, 1)],
        "groove": [(0, 36, 70), (1, 37, 44), (2, 36, 60), (3, 37, 48)] + [(b / 2, 42, 40 + 12 * (b % 2 == 0)) for b in range(8)],
    },
    {
        "file": "Garden", "seed": 23, "tempo": 132, "beats": 3, "root": 62, "scale": MAJOR,
        "plan": {"A": [0, 3, 0, 4], "A2": [0, 3, 4, 0], "B": [5, 1, 4, 4], "B2": [3, 1, 4, 0]},
        "form": ["intro", "A", "A2", "B", "B2", "A", "A2", "A", "A2", "B", "B2", "A", "A2", "A", "A2", "A", "A2", "end"],
        "melody": 73, "chords": 24, "bass": 45, "counter": 68,
        "cells": [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [0.5, 0.5, 1, 1], [1, 0.5, 0.5, 1]],
        "cadence": [[2, 1], [3], [1, 2]],
        "arpeggio": [(0, 0, 1), (1, 1, 1), (1.5, 2, 0.5), (2, 3, 1)],
        "bassline": [(0, 0, 1), (2, 2, 1)],
        "groove": [(0, 81, 36), (1, 70, 30), (2, 70, 34), (2.5, 70, 24)],
    },
    {
        "file": "Scales", "seed": 37, "tempo": 96, "beats": 4, "root": 57, "scale": DORIAN,
        "plan": {"A": [0, 3, 0, 6], "A2": [0, 3, 6, 0], "B": [2, 3, 4, 0], "B2": [5, 3, 6, 6]},
        "form": ["intro", "A", "A2", "B", "B2", "A", "A2", "B", "B2", "A2", "end"],
        "melody": 71, "chords": 12, "bass": 35, "counter": 68,
        "cells": [[0.75, 0.75, 0.5, 1, 1], [1, 0.5, 0.5, 0.5, 1.5], [0.5, 1, 0.5, 2], [1.5, 1.5, 1],
                  [1, 1, 0.5, 0.5, 1]],
        "cadence": [[1, 3], [0.5, 0.5, 3], [2, 2]],
        "arpeggio": [(0, 0, 0.5), (0.5, 2, 0.5), (1, 3, 0.5), (1.5, 1, 0.5), (2, 0, 0.5), (2.5, 2, 0.5), (3, 3, 0.5),
                     (3.5, 2, 0.5)],
        "bassline": [(0, 0, 1.5), (1.5, 0, 0.5), (2, 2, 1), (3, 3, 0.5), (3.5, 2, 0.5)],
        "groove": [(0, 64, 62), (0.75, 63, 46), (1.5, 62, 44), (2, 64, 56), (2.5, 63, 40), (3, 62, 52), (3.5, 63, 44)]
        + [(b / 2, 70, 28 + 10 * (b % 2)) for b in range(8)],
    },
    {
        "file": "Clockwork", "seed": 53, "tempo": 126, "beats": 4, "root": 60, "scale": MIXOLYDIAN,
        "plan": {"A": [0, 6, 3, 0], "A2": [0, 6, 4, 0], "B": [3, 3, 0, 0], "B2": [1, 6, 4, 4]},
        "form": ["intro", "A", "A2", "B", "B2", "A", "A2", "B", "B2", "A", "A2", "A", "A2", "end"],
        "melody": 10, "chords": 45, "bass": 58, "counter": 72,
        "cells": [[0.5, 0.5, 0.5, 0.5, 1, 1], [1, 1, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [1, 0.5, 0.5, 1, 1]],
        "cadence": [[1, 1, 2], [0.5, 0.5, 1, 2]],
        "comp": [(0.5, 0.5), (1.5, 0.5), (2.5, 0.5), (3.5, 0.5)],
        "bassline": [(0, 0, 1), (1, 2, 1), (2, 0, 1), (3, 2, 1)],
        "groove": [(0, 36, 64), (2, 36, 56), (1, 75, 50), (3, 75, 50), (1.5, 76, 34), (3.5, 76, 38)],
    },
]


class Composer:
    def __init__(self, piece):
        self.p = piece
        self.rng = random.Random(piece["seed"])
        self.bar_ticks = piece["beats"] * DIVISION
        self.phrases = {}

    # --- pitch helpers -------------------------------------------------------------------
    def key(self, degree, octave_base):
        scale = self.p["scale"]
        return octave_base + 12 * (degree // 7) + scale[degree % 7]

    def chord_degrees(self, chord):
        return [chord, chord + 2, chord + 4]

    def nearest_chord_tone(self, chord, around, avoid=None):
        """The chord tone closest to around; usually not avoid, so the tune keeps moving."""
        tones = [d + 7 * o for d in self.chord_degrees(chord) for o in (-1, 0, 1, 2)]
        candidates = [t for t in tones if 0 <= t <= 11 and (t != avoid or self.rng.random() < 0.25)]
        return min(candidates, key=lambda t: (abs(t - around), self.rng.random()))

    # --- melody ---------------------------------------------------------------------------
    def phrase(self, name):
        """A four-bar phrase as [(start beat, length, degree or None)], made once per name."""
        if name in self.phrases:
            return self.phrases[name]
        base = name.rstrip("2")
        if name.endswith("2") and base in self.phrases:
            # the answer phrase keeps the first half of its question and closes on the tonic
            notes = [n for n in self.phrases[base] if n[0] < 2 * self.p["beats"]]
            notes += self.compose_bars(self.p["plan"][name][2:], start_bar=2, home=True, last=notes[-1][2])
        else:
            notes = self.compose_bars(self.p["plan"][name], start_bar=0, home=name.endswith("2"), last=None)
        self.phrases[name] = notes
        return notes

    def compose_bars(self, chords, start_bar, home, last):
        beats = self.p["beats"]
        strong = {0, beats // 2} if beats == 4 else {0}
        pitch = last if last is not None else self.nearest_chord_tone(chords[0], 5)
        contour = self.rng.choice((-1, 1))
        notes = []
        for i, chord in enumerate(chords):
            final = i == len(chords) - 1
            cell = self.rng.choice(self.p["cadence"] if final else self.p["cells"])
            pos = 0.0
            for j, length in enumerate(cell):
                if final and j == len(cell) - 1:
                    target = 0 if home else self.rng.choice((2, 4))
                    pitch = min((target + 7 * o for o in (0, 1)), key=lambda t: abs(t - pitch))
                elif pos in strong or (pos == int(pos) and self.rng.random() < 0.5):
                    pitch = self.nearest_chord_tone(chord, pitch + contour, avoid=pitch)
                else:
                    step = self.rng.choice((1, 1, 1, 2)) * contour
                    pitch += step
                if pitch > 10 or pitch < 1:
                    contour = -contour
                    pitch = max(0, min(11, pitch))
                elif self.rng.random() < 0.22:
                    contour = -contour
                rested = bool(notes) and notes[-1][2] is None
                rest = not final and not rested and j > 0 and length <= 0.5 and self.rng.random() < 0.12
                notes.append(((start_bar + i) * beats + pos, length, None if rest else pitch))
                pos += length
        return notes

    # --- arrangement ---------------------------------------------------------------------
    def build(self):
        p = self.p
        tempo_track = TrackBuilder(p["file"])
        tempo_track.meta(0, 0x51, (60_000_000 // p["tempo"]).to_bytes(3, "big"))
        tempo_track.meta(0, 0x58, bytes([p["beats"], 2, 24, 8]))
        tracks = {"melody": TrackBuilder("Melody"), "counter": TrackBuilder("Counter"),
                  "chords": TrackBuilder("Chords"), "bass": TrackBuilder("Bass"), "drums": TrackBuilder("Drums")}
        setup = (("melody", 0, p["melody"], 100, 64), ("counter", 3, p["counter"], 70, 84),
                 ("chords", 1, p["chords"], 78, 44), ("bass", 2, p["bass"], 96, 64))
        for name, channel, program, volume, pan in setup:
            tracks[name].program(0, channel, program)
            tracks[name].control(0, channel, 7, volume)
            tracks[name].control(0, channel, 10, pan)
            tracks[name].control(0, channel, 91, 50)
        tracks["drums"].control(0, DRUMS, 7, 80)
        tracks["drums"].control(0, DRUMS, 91, 40)

        bar = 0
        root = p["root"]
        for index, section in enumerate(p["form"]):
            if section == "intro":
                # two bars of accompaniment alone set the key and the pulse before the tune enters
                for i, chord in enumerate(p["plan"]["A"][:2]):
                    self.accompany(tracks, bar + i, chord, drums=False)
                bar += 2
                continue
            if section == "end":
                self.final_chord(tracks, bar)
                bar += 2
                break
            chords = p["plan"][section]
            second_time = p["form"][:index].count(section) > 0
            for i, chord in enumerate(chords):
                self.accompany(tracks, bar + i, chord, drums=True)
            for start, length, degree in self.phrase(section):
                if degree is None:
                    continue
                tick = bar * self.bar_ticks + int(start * DIVISION)
                dur = max(60, int(length * DIVISION) - 40)
                velocity = 84 + self.rng.randrange(-8, 9) + (6 if start % p["beats"] == 0 else 0)
                tracks["melody"].note(tick, dur, 0, self.key(degree, root + 12), velocity)
                if second_time and length >= 1:
                    # on repeats a soft second voice doubles the long notes a third below
                    tracks["counter"].note(tick, dur, 3, self.key(degree - 2, root + 12), 56)
            bar += 4
        tempo_track.meta(bar * self.bar_ticks, 0x06, b"end")  # marker: the piece ends here
        return [tempo_track] + list(tracks.values())

    def accompany(self, tracks, bar, chord, drums):
        p = self.p
        t0 = bar * self.bar_ticks
        tones = self.chord_degrees(chord) + [chord + 7]
        mid = p["root"] - 12 if p["root"] >= 62 else p["root"]
        if "comp" in p:
            for start, length in p["comp"]:
                for d in tones[:3]:
                    v = 52 + self.rng.randrange(-5, 6)
                    tracks["chords"].note(t0 + int(start * DIVISION), int(length * DIVISION) - 30, 1, self.key(d, mid), v)
        else:
            for start, tone, length in p["arpeggio"]:
                v = 58 + self.rng.randrange(-6, 7) + (8 if start == 0 else 0)
                tracks["chords"].note(t0 + int(start * DIVISION), int(length * DIVISION) - 20, 1, self.key(tones[tone], mid), v)
        for start, tone, length in p["bassline"]:
            d = tones[tone] if tone < 3 else chord + 7
            tracks["bass"].note(t0 + int(start * DIVISION), int(length * DIVISION) - 40, 2, self.key(d, p["root"] - 24), 80)
        if drums:
            for start, key, velocity in p["groove"]:
                v = max(1, min(127, velocity + self.rng.randrange(-5, 6)))
                tracks["drums"].note(t0 + int(start * DIVISION), DIVISION // 4, DRUMS, key, v)

    def final_chord(self, tracks, bar):
        p = self.p
        t0 = bar * self.bar_ticks
        length = 2 * self.bar_ticks - DIVISION
        mid = p["root"] - 12 if p["root"] >= 62 else p["root"]
        for d in (0, 2, 4, 7):
            tracks["chords"].note(t0, length, 1, self.key(d, mid), 60)
        tracks["melody"].note(t0, length, 0, self.key(7, p["root"]), 80)
        tracks["bass"].note(t0, length, 2, self.key(0, p["root"] - 24), 84)
        tracks["drums"].note(t0, DIVISION, DRUMS, 81 if p["beats"] == 3 else 49, 50)


def main():
    only_check = "--check" in sys.argv[1:]
    VOICE.mkdir(parents=True, exist_ok=True)
    failures = 0
    for piece in PIECES:
        path = VOICE / f"{piece['file']}.mid"
        if not only_check:
            write_smf(path, Composer(piece).build())
        try:
            info = read_smf(path)
        except ValueError as error:
            print(f"{path.name}: invalid: {error}", file=sys.stderr)
            failures += 1
            continue
        ok = 60 <= info["seconds"] <= 180 and DRUMS in info["channels"]
        print(f"{path.name}: {info['tracks']} tracks, {info['notes']} notes, {info['seconds']:.1f} s, "
              f"programs {info['programs']}{'' if ok else '  <-- out of bounds'}")
        failures += not ok
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
