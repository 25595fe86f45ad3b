#!/usr/bin/env python3
"""Writes the impact sounds of the plain props into the data folder given as
the only argument (data):

    python3 tools/object/makePropSounds.py data

- sound/prop/woodImpact1.wav .. woodImpact3.wav: a crate landing, from a
  soft knock to a hard crack;
- sound/prop/metalImpact1.wav .. metalImpact3.wav: a barrel landing, from a
  dull tap to a ringing clang.
They are the sounds "prop/wood/impact1".. and "prop/metal/impact1".. of
sound/sounds.snd, listed soft to hard by the path arrays
"prop/crate/impactSounds" and "prop/barrel/impactSounds" of level/paths.par
(entries written by hand). The output is committed, so playing needs no
generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import decay, mix, noise, normalize, tone, write_wav  # noqa: E402


def wood(hardness):
    knock = decay(tone(180 + 60 * hardness, 0.18, "sine", end_freq=120), 30 - 4 * hardness)
    crack = decay(noise(0.10, seed=3 + hardness, smooth=0.7 - 0.2 * hardness), 45)
    return normalize(mix(knock, (crack, 0.35 + 0.25 * hardness)), 0.45 + 0.15 * hardness)


def metal(hardness):
    ring = decay(mix(tone(310, 0.5, "sine"), (tone(743, 0.5, "sine"), 0.5), (tone(1187, 0.5, "sine"), 0.25)),
                 16 - 3 * hardness)
    hit = decay(noise(0.06, seed=21 + hardness, smooth=0.5), 70)
    return normalize(mix(ring, (hit, 0.8 - 0.2 * hardness)), 0.45 + 0.15 * hardness)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makePropSounds.py <data folder>")
    folder = os.path.join(sys.argv[1], "sound", "prop")
    os.makedirs(folder, exist_ok=True)
    for hardness in (1, 2, 3):
        write_wav(os.path.join(folder, "woodImpact%d.wav" % hardness), wood(hardness))
        write_wav(os.path.join(folder, "metalImpact%d.wav" % hardness), metal(hardness))


if __name__ == "__main__":
    main()
