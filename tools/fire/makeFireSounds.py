#!/usr/bin/env python3
"""Writes the sounds of fire into the data folder given as the only argument
(data):

    python3 tools/fire/makeFireSounds.py data

- sound/fire/ignite.wav: a flame catching, a breathy whoosh rising out of a
  short crackle;
- sound/fire/extinguish.wav: a flame put out, a hiss falling away;
- sound/fire/receiverTorchIgnite.wav: a torch lit by its signal, a relay
  click before the whoosh.
They are the sounds "fire/ignite", "fire/extinguish" and
"fire/receiverTorchIgnite" of sound/sounds.snd (entries written by hand).
The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402


def ignite():
    whoosh = envelope(noise(0.45, seed=21, smooth=0.92), attack=0.12, release=0.3)
    crackle = decay(noise(0.08, seed=5, smooth=0.2), 60)
    body = decay(tone(90, 0.4, "sine", end_freq=140), 7)
    return normalize(mix(whoosh, (crackle, 0.5), (body, 0.3)), 0.7)


def extinguish():
    hiss = envelope(noise(0.5, seed=33, smooth=0.5), attack=0.01, release=0.45)
    drop = decay(tone(220, 0.3, "sine", end_freq=110), 12)
    return normalize(mix(hiss, (drop, 0.25)), 0.6)


def receiver_ignite():
    click = envelope(tone(1800, 0.015, "square"), attack=0.001, release=0.012)
    return normalize(mix((click, 0.4), delay(ignite(), 0.04)), 0.7)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeFireSounds.py <data folder>")
    folder = os.path.join(sys.argv[1], "sound", "fire")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "ignite.wav"), ignite())
    write_wav(os.path.join(folder, "extinguish.wav"), extinguish())
    write_wav(os.path.join(folder, "receiverTorchIgnite.wav"), receiver_ignite())


if __name__ == "__main__":
    main()
