#!/usr/bin/env python3
"""Writes the sounds of the pressure plates into the data folder given as
the only argument (data):

    python3 tools/object/makeObjectSounds.py data

- sound/object/pressurePlateDown.wav: the plate bottoming out, a dull thud
  with a latch click;
- sound/object/pressurePlateUp.wav: the plate springing back to rest, a
  lighter, higher click.
They are the sounds "mechanism/pressurePlate/down" and ".../up" of
sound/sounds.snd (entries written by hand). The output is committed, so
playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402


def plate_down():
    thud = decay(tone(110, 0.22, "sine", end_freq=70), 22)
    body = decay(noise(0.12, seed=7, smooth=0.85), 35)
    latch = envelope(tone(1400, 0.018, "square"), attack=0.001, release=0.015)
    return normalize(mix(thud, (body, 0.6), (delay(latch, 0.03), 0.25)), 0.8)


def plate_up():
    spring = decay(tone(420, 0.12, "triangle", end_freq=520), 40)
    tick = decay(noise(0.05, seed=11, smooth=0.3), 90)
    return normalize(mix(spring, (tick, 0.5)), 0.6)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeObjectSounds.py <data folder>")
    folder = os.path.join(sys.argv[1], "sound", "object")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "pressurePlateDown.wav"), plate_down())
    write_wav(os.path.join(folder, "pressurePlateUp.wav"), plate_up())


if __name__ == "__main__":
    main()
