#!/usr/bin/env python3
"""Writes the sounds of the rails and conveyor belts into the data folder
given as the only argument (data):

    python3 tools/object/makeMechanismSounds.py data

- sound/mechanism/railStart.wav: a platform arriving back at its rail's
  start, a low clunk;
- sound/mechanism/railFinish.wav: a platform arriving at its rail's end, a
  clunk with a brighter latch;
- sound/mechanism/conveyorBelt.wav: one second of a belt's hum and rattle
  that loops without a seam (whole cycles of every tone, a rattle that
  repeats eight times a second).
They are the sounds "mechanism/railStart", "mechanism/railFinish" and
"mechanism/conveyorBelt" of sound/sounds.snd (entries written by hand). The
output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import concat, decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402


def clunk(latch_freq):
    thud = decay(tone(90, 0.25, "sine", end_freq=60), 18)
    body = decay(noise(0.15, seed=3, smooth=0.8), 30)
    latch = envelope(tone(latch_freq, 0.02, "square"), attack=0.001, release=0.018)
    return normalize(mix(thud, (body, 0.5), (delay(latch, 0.02), 0.3)), 0.8)


def belt():
    hum = mix(tone(60, 1.0, "triangle"), (tone(120, 1.0, "sine"), 0.4))
    tick = decay(noise(0.125, seed=5, smooth=0.5), 60)
    rattle = concat(*([tick] * 8))
    return normalize(mix(hum, (rattle, 0.35)), 0.6)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeMechanismSounds.py <data folder>")
    folder = os.path.join(sys.argv[1], "sound", "mechanism")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "railStart.wav"), clunk(700))
    write_wav(os.path.join(folder, "railFinish.wav"), clunk(1500))
    write_wav(os.path.join(folder, "conveyorBelt.wav"), belt())


if __name__ == "__main__":
    main()
