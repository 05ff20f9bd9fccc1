#!/usr/bin/env python3
"""Synthesises the game's four default sounds into resources/sounds/.

16-bit PCM, mono, 22050 Hz, written with the standard library only, so the
sounds can be remade anywhere: python3 tools/make_sounds.py
"""

import math
import os
import struct
import wave

RATE = 22050
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sounds")


class Noise:
    """A small fixed-seed generator, so every run writes the same bytes."""

    def __init__(self, seed=12345):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq_start, freq_end, seconds, attack, decay, harmonics=((1, 1.0),), vibrato=0.0):
    """A tone gliding from freq_start to freq_end with an attack and exponential decay.

    decay is the time constant in seconds; harmonics are (multiple, weight) pairs.
    """
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    total = sum(w for _, w in harmonics)
    for i in range(n):
        t = i / RATE
        glide = freq_start * (freq_end / freq_start) ** (i / max(1, n - 1))
        freq = glide * (1.0 + vibrato * math.sin(2 * math.pi * 6.0 * t))
        phase += 2 * math.pi * freq / RATE
        value = sum(w * math.sin(m * phase) for m, w in harmonics) / total
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay)
        # a short fade at the very end avoids a click when the note stops
        env *= min(1.0, (n - i) / (0.004 * RATE))
        out.append(value * env)
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    out = [0.0] * length
    for track in tracks:
        for i, v in enumerate(track):
            out[i] += v
    return out


def place(track, at_seconds, length_seconds):
    out = silence(length_seconds)
    start = int(at_seconds * RATE)
    for i, v in enumerate(track):
        if start + i < len(out):
            out[start + i] += v
    return out


def pop():
    # a bubble bursting: a quick downward chirp and a puff of air
    body = tone(1100, 260, 0.09, 0.002, 0.025)
    noise = Noise(7)
    puff = [noise.next() * math.exp(-i / (0.004 * RATE)) * 0.5 for i in range(int(0.02 * RATE))]
    return mix(body, puff)


def click():
    # a camera shutter: two dry clicks a few milliseconds apart
    noise = Noise(99)

    def burst(seconds, decay, weight):
        raw = [noise.next() for _ in range(int(seconds * RATE))]
        # a touch of low-pass keeps it from hissing
        smooth, last = [], 0.0
        for v in raw:
            last = 0.55 * last + 0.45 * v
            smooth.append(last)
        return [v * weight * math.exp(-i / (decay * RATE)) for i, v in enumerate(smooth)]

    first = mix(burst(0.02, 0.003, 1.0), tone(2400, 1800, 0.02, 0.0005, 0.004))
    second = mix(burst(0.025, 0.004, 0.7), tone(1500, 1200, 0.025, 0.0005, 0.005))
    return mix(place(first, 0.0, 0.075), place(second, 0.04, 0.075))


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05))


def win():
    # a bright rising arpeggio that lands on a long, wavering top note
    notes = [523.25, 659.25, 783.99]  # C5 E5 G5
    parts = [place(tone(f, f, 0.25, 0.005, 0.12, BELL), 0.11 * i, 1.05) for i, f in enumerate(notes)]
    top = tone(1046.5, 1046.5, 0.72, 0.01, 0.35, BELL, vibrato=0.006)
    parts.append(place(top, 0.33, 1.05))
    fifth = tone(783.99, 783.99, 0.72, 0.01, 0.3, BELL)
    parts.append(place([v * 0.4 for v in fifth], 0.33, 1.05))
    return mix(*parts)


def lose():
    # "uh-oh": a soft note, then a lower one that sags as it fades
    hollow = ((1, 1.0), (3, 0.3), (5, 0.1))
    first = tone(392.0, 392.0, 0.3, 0.015, 0.25, hollow)      # G4
    second = tone(311.1, 277.2, 0.48, 0.015, 0.3, hollow)     # E flat 4 sagging to C sharp 4
    return mix(place(first, 0.0, 0.8), place(second, 0.32, 0.8))


def write(name, samples, peak=0.8):
    loudest = max(abs(v) for v in samples) or 1.0
    scale = peak * 32767 / loudest
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    path = os.path.join(OUT_DIR, name)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"wrote {os.path.normpath(path)} ({len(samples) / RATE:.2f} s)")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write("Pop.wav", pop())
    write("Camclick.wav", click(), peak=0.7)
    write("OH-yeah.wav", win(), peak=0.7)
    write("Uh-oh!.wav", lose(), peak=0.7)


if __name__ == "__main__":
    main()
