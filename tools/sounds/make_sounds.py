#!/usr/bin/python3
# Usage: /usr/bin/python3 tools/sounds/make_sounds.py [--check]   (writes resources/*.wav and docs/content/cues.png; --check only verifies)
"""Synthesises the game's four sound cues as WAVE files in resources/.

Blond          22050 Hz, 16-bit: a dull bump when a move is refused.
Wstawil        11025 Hz, 8-bit: a ball rolling to rest in a hole, with a soft chime.
Nowa           11025 Hz, 8-bit: a short fanfare before the next level.
KoniecZestawu  11025 Hz, 8-bit: a flourish when a level set is finished.

Only the standard library is used. Noise comes from a seeded generator, so every run
writes byte-identical files. Every cue is normalised below full scale and faded in and
out over a few milliseconds, so it neither clips nor clicks.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "resources"
PEAK = 0.82  # fraction of full scale the loudest sample reaches


def note_hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


# Semitone offsets from A4 for the notes the cues use.
C4, D4, E4, F4, G4, A4, B4 = -9, -7, -5, -4, -2, 0, 2
C5, D5, E5, F5, G5, A5, B5, C6, D6, E6, G6 = 3, 5, 7, 8, 10, 12, 14, 15, 17, 19, 22


class Track:
    """A mono float buffer that voices are mixed into."""

    def __init__(self, rate, seconds):
        self.rate = rate
        self.samples = [0.0] * int(round(rate * seconds))

    def add(self, start, length, voice):
        first = int(start * self.rate)
        count = min(int(length * self.rate), len(self.samples) - first)
        for i in range(count):
            self.samples[first + i] += voice(i / self.rate, length)


def adsr(t, length, attack, release, decay_rate=0.0):
    """Fast attack, exponential body, linear release at the end of the note."""
    level = math.exp(-decay_rate * t)
    if t < attack:
        level *= t / attack
    tail = length - t
    if tail < release:
        level *= max(tail, 0.0) / release
    return level


def bell(freq, decay):
    """A soft struck tone: a few inharmonic partials that fade at different speeds."""
    partials = ((1.0, 1.0, 1.0), (2.01, 0.35, 1.6), (3.02, 0.12, 2.4), (4.17, 0.05, 3.5))

    def voice(t, length):
        env = adsr(t, length, 0.004, 0.03)
        return env * sum(
            amp * math.exp(-decay * k * t) * math.sin(2 * math.pi * freq * ratio * t)
            for ratio, amp, k in partials
        )

    return voice


def brass(freq, vibrato=0.0):
    """A bright horn-like tone: odd and even harmonics with a slightly softened onset."""

    def voice(t, length):
        env = adsr(t, length, 0.018, 0.05, 0.6)
        wobble = 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t) * min(t * 4.0, 1.0)
        phase = 2 * math.pi * freq * wobble * t
        brightness = 0.55 + 0.45 * math.exp(-6.0 * t)
        return env * (
            math.sin(phase)
            + 0.5 * brightness * math.sin(2 * phase)
            + 0.3 * brightness * math.sin(3 * phase)
            + 0.12 * brightness * math.sin(4 * phase)
        )

    return voice


def pluck(freq):
    """A short plucked tone for quick runs."""

    def voice(t, length):
        env = adsr(t, length, 0.003, 0.02, 7.0)
        phase = 2 * math.pi * freq * t
        return env * (math.sin(phase) + 0.3 * math.sin(2 * phase) * math.exp(-12 * t))

    return voice


def thud(rng):
    """A dull low knock: a sine falling from 160 Hz to 70 Hz and a little low-passed noise."""
    state = {"noise": 0.0}

    def voice(t, length):
        phase = 2 * math.pi * (70.0 * t + 90.0 * (1 - math.exp(-28.0 * t)) / 28.0)
        state["noise"] = 0.85 * state["noise"] + 0.15 * rng.uniform(-1.0, 1.0)
        body = math.sin(phase) + 0.25 * math.sin(2 * phase)
        click = state["noise"] * 3.0 * math.exp(-60.0 * t)
        return adsr(t, length, 0.002, 0.06, 11.0) * (body + click)

    return voice


def roll(rng):
    """The ball rattling down into its hole: filtered noise with a slowing tremolo."""
    state = {"a": 0.0, "b": 0.0}

    def voice(t, length):
        state["a"] = 0.7 * state["a"] + 0.3 * rng.uniform(-1.0, 1.0)
        state["b"] = 0.7 * state["b"] + 0.3 * state["a"]
        rate = 38.0 - 30.0 * t / length
        tremolo = 0.5 + 0.5 * math.sin(2 * math.pi * rate * t)
        return adsr(t, length, 0.005, 0.04, 5.0) * state["b"] * tremolo * 1.8

    return voice


def fades(samples, rate, seconds=0.006):
    n = max(1, int(rate * seconds))
    for i in range(min(n, len(samples))):
        gain = i / n
        samples[i] *= gain
        samples[-1 - i] *= gain


def normalise(samples):
    top = max(abs(s) for s in samples) or 1.0
    return [s * PEAK / top for s in samples]


def make_blond():
    rng = random.Random(101)
    track = Track(22050, 0.34)
    track.add(0.0, 0.34, thud(rng))
    return track


def make_wstawil():
    rng = random.Random(202)
    track = Track(11025, 0.71)
    track.add(0.0, 0.22, roll(rng))
    track.add(0.16, 0.55, bell(note_hz(E5), 4.0))
    track.add(0.24, 0.47, bell(note_hz(B5), 4.5))
    return track


def make_nowa():
    track = Track(11025, 2.30)
    steps = [(0.00, 0.16, D5), (0.17, 0.16, G5), (0.34, 0.16, B5), (0.51, 0.30, D6), (0.84, 0.14, B5)]
    for start, length, pitch in steps:
        track.add(start, length, brass(note_hz(pitch)))
    # Closing chord, held and gently swelling.
    for pitch, gain in ((G4, 0.5), (D5, 0.6), (G5, 0.7), (B5, 0.55), (D6, 0.5)):
        voice = brass(note_hz(pitch), vibrato=0.004)
        track.add(1.00, 1.30, lambda t, length, v=voice, g=gain: g * v(t, length))
    return track


def make_koniec():
    track = Track(11025, 1.44)
    run = [C5, E5, G5, C6, E6, D6, C6, G5, A5, C6, E6]
    for i, pitch in enumerate(run):
        track.add(i * 0.055, 0.16, pluck(note_hz(pitch)))
    for pitch, gain in ((C5, 0.45), (G5, 0.5), (E6, 0.45), (G6, 0.35)):
        voice = bell(note_hz(pitch), 2.2)
        track.add(0.62, 0.82, lambda t, length, v=voice, g=gain: g * v(t, length))
    return track


def write_wave(path, track, bits):
    samples = normalise(track.samples)
    fades(samples, track.rate)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(bits // 8)
        out.setframerate(track.rate)
        if bits == 16:
            frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
        else:
            frames = bytes(int(round(128 + s * 127)) for s in samples)
        out.writeframes(frames)


CUES = (
    ("Blond.wav", make_blond, 16, 22050, 0.34),
    ("Wstawil.wav", make_wstawil, 8, 11025, 0.71),
    ("Nowa.wav", make_nowa, 8, 11025, 2.30),
    ("KoniecZestawu.wav", make_koniec, 8, 11025, 1.44),
)


def check(path, bits, rate, seconds):
    """Reads a cue back and returns a list of problems (empty when it is fine)."""
    problems = []
    with wave.open(str(path), "rb") as wav:
        if (wav.getnchannels(), wav.getsampwidth() * 8, wav.getframerate()) != (1, bits, rate):
            problems.append(f"format {wav.getnchannels()} ch, {wav.getsampwidth() * 8} bit, {wav.getframerate()} Hz")
        duration = wav.getnframes() / wav.getframerate()
    if abs(duration - seconds) > 0.01:
        problems.append(f"duration {duration:.3f} s")
    values, _, _ = read_values(path)
    peak = max(abs(v) for v in values)
    if peak >= 0.95:
        problems.append(f"peak {peak:.3f}")
    edge = max(abs(values[0]), abs(values[-1]))
    if edge > 0.02:
        problems.append(f"starts or ends at {edge:.3f} (click)")
    print(f"{path.name}: {bits}-bit {rate} Hz, {duration:.3f} s, peak {peak:.3f}")
    return problems


def read_values(path):
    with wave.open(str(path), "rb") as wav:
        frames, bits, rate = wav.readframes(wav.getnframes()), wav.getsampwidth() * 8, wav.getframerate()
    if bits == 16:
        return [v / 32768 for (v,) in struct.iter_unpack("<h", frames)], rate, bits
    return [(b - 128) / 128 for b in frames], rate, bits


def plot(path):
    """Draws the waveforms of all cues on one time scale, to look at fades and shapes."""
    try:
        from PIL import Image, ImageDraw
    except ImportError:
        return
    img = Image.new("RGB", (900, 110 * len(CUES)), (250, 250, 250))
    d = ImageDraw.Draw(img)
    for row, (name, *_rest) in enumerate(CUES):
        values, rate, bits = read_values(OUT / name)
        mid, width = row * 110 + 55, int(880 * len(values) / rate / 2.3)
        for x in range(width):
            part = values[x * len(values) // width:(x + 1) * len(values) // width] or [0.0]
            d.line([(10 + x, mid - max(part) * 50), (10 + x, mid - min(part) * 50)], fill=(40, 80, 160))
        d.text((12, row * 110 + 4), f"{name}  {rate} Hz {bits}-bit  {len(values) / rate:.2f} s", fill=(0, 0, 0))
    img.save(path, optimize=True)


def main():
    only_check = "--check" in sys.argv[1:]
    OUT.mkdir(exist_ok=True)
    failures = []
    for name, make, bits, rate, seconds in CUES:
        path = OUT / name
        if not only_check:
            write_wave(path, make(), bits)
        failures += [f"{name}: {p}" for p in check(path, bits, rate, seconds)]
    if not only_check:
        plot(ROOT / "docs" / "content" / "cues.png")
    for failure in failures:
        print("problem:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
