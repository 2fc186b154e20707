#!/usr/bin/env python3
"""Writes the built-in arrival sound: a short two-note chime, 22050 Hz, 16-bit mono.
Run: python3 data/make-chime.py src/ui/resources/chime.wav"""
import math
import struct
import sys
import wave

RATE = 22050


def note(freq, seconds, volume):
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        attack = min(1.0, i / (0.005 * RATE))
        decay = math.exp(-5.0 * t)
        tone = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
        yield volume * attack * decay * tone / 1.3


def main(path):
    samples = list(note(880.0, 0.16, 0.5)) + list(note(1318.5, 0.28, 0.5))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


if __name__ == "__main__":
    main(sys.argv[1])
