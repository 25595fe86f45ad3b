#!/usr/bin/env python3
"""Writes the sound of a bomb going off into the data folder given as the
only argument (data):

    python3 tools/explosive/makeExplosiveSounds.py data

- sound/explosion/bomb.wav: a sharp crack over a deep thump, and rumbling
  debris falling away for a second and a half.
It is the sound "explosion/bomb" of sound/sounds.snd (entry written by
hand). The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402


def bomb():
    crack = decay(noise(0.12, seed=71, smooth=0.1), 45)
    thump = decay(tone(70, 0.9, "sine", end_freq=32), 5)
    rumble = envelope(noise(1.5, seed=9, smooth=0.97), attack=0.02, release=1.2)
    debris = delay(decay(noise(0.6, seed=13, smooth=0.6), 8), 0.15)
    return normalize(mix((crack, 0.8), (thump, 1.0), (rumble, 0.9), (debris, 0.3)), 0.9)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeExplosiveSounds.py <data folder>")
    folder = os.path.join(sys.argv[1], "sound", "explosion")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "bomb.wav"), bomb())


if __name__ == "__main__":
    main()
