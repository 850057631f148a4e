#!/usr/bin/env python3
"""Writes data/coucou.wav, the sound lettrix plays when a player's time is up.

A cuckoo's call: two soft, flute-like notes a major third apart, the second
lower and a little longer ("cou-cou"), about 0.7 s in all. Each note rises and
falls on a smooth envelope so that it starts and ends without a click, and
droops slightly in pitch as a bird's call does. Mono, 16-bit PCM, 22050 Hz,
peak at about half of full scale.

The sound is computed, not recorded: the same script always writes the same
bytes.

Usage:  python3 tools/make_coucou.py [output.wav]
(default: data/coucou.wav beside this tools/ folder). Standard library only.
"""

import array
import math
import os
import sys
import wave

RATE = 22050
PEAK = 0.5  # of full scale: heard clearly, never harsh

# (start s, length s, pitch at the start Hz, pitch at the end Hz)
NOTES = (
    (0.00, 0.26, 680.0, 655.0),  # "cou", high
    (0.36, 0.34, 540.0, 515.0),  # "cou", a major third lower
)
TOTAL = 0.74  # s, the second note ends at 0.70 s, then a short silence

# A little of the second and third harmonics gives the hollow, flute-like colour.
HARMONICS = ((1, 1.0), (2, 0.18), (3, 0.06))
ATTACK = 0.025  # s, raised-cosine rise
RELEASE = 0.09  # s, raised-cosine fall


def envelope(t, length):
    """Smooth rise, gentle sag while the note is held, smooth fall to exactly 0."""
    if t < 0.0 or t >= length:
        return 0.0
    level = 1.0 - 0.25 * (t / length)
    if t < ATTACK:
        level *= 0.5 - 0.5 * math.cos(math.pi * t / ATTACK)
    remaining = length - t
    if remaining < RELEASE:
        level *= 0.5 - 0.5 * math.cos(math.pi * remaining / RELEASE)
    return level


def samples():
    norm = sum(weight for _, weight in HARMONICS)
    count = int(round(TOTAL * RATE))
    out = [0.0] * count
    for start, length, f_start, f_end in NOTES:
        first = int(round(start * RATE))
        phase = 0.0
        for i in range(int(round(length * RATE))):
            t = i / RATE
            freq = f_start + (f_end - f_start) * (t / length)
            phase += 2.0 * math.pi * freq / RATE
            tone = sum(weight * math.sin(k * phase) for k, weight in HARMONICS) / norm
            out[first + i] += tone * envelope(t, length)
    return out


def write(path):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, PEAK * s)) * 32767)) for s in samples()))
    if sys.byteorder != "little":
        pcm.byteswap()  # WAV data is little-endian
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "data", "coucou.wav")
    write(os.path.normpath(path))


if __name__ == "__main__":
    main()
