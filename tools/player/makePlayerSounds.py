#!/usr/bin/env python3
"""Writes the player's fixed sounds into the data folder given as the only
argument (data):

    python3 tools/player/makePlayerSounds.py data

- sound/player/jump.wav: a short rising whoosh as the player takes off;
- sound/player/land.wav: a soft thump of two feet on the floor;
- sound/player/zapHit.wav: the zapper's bolt striking, a crackle over a
  falling buzz;
- sound/player/weaponFail.wav: a low double buzz when a tool or weapon
  cannot act;
- sound/player/weaponTake.wav and weaponDrop.wav: a rising and a falling
  latch click as a weapon comes to hand or leaves it;
- sound/player/weaponConfiscate.wav: a descending three-note chime when a
  gate takes the player's weapons;
- sound/player/propGrab.wav and propThrow.wav: a short grip rustle and a
  swish.
They are the sounds "player/jump/jump1", "player/jump/land",
"weapon/zapper/zapHit", "weapon/fail", "weapon/take", "weapon/drop",
"weapon/confiscate", "player/prop/grab" and "player/prop/throw" of
sound/sounds.snd (entries written by hand). The output is committed, so
playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import concat, decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402


def jump():
    whoosh = envelope(noise(0.16, seed=31, smooth=0.6), attack=0.02, release=0.12)
    lift = decay(tone(220, 0.16, "sine", end_freq=420), 14)
    return normalize(mix(whoosh, (lift, 0.35)), 0.5)


def land():
    thump = decay(tone(90, 0.16, "sine", end_freq=55), 28)
    scuff = decay(noise(0.08, seed=33, smooth=0.8), 50)
    return normalize(mix(thump, (scuff, 0.5)), 0.6)


def zap_hit():
    crackle = decay(noise(0.3, seed=41, smooth=0.1), 12)
    buzz = decay(tone(880, 0.3, "saw", end_freq=330), 9)
    return normalize(mix(crackle, (buzz, 0.45)), 0.75)


def fail():
    buzz = envelope(tone(110, 0.09, "square"), attack=0.004, release=0.02)
    return normalize(concat(buzz, [0.0] * 1100, buzz), 0.45)


def latch(rising):
    a, b = (600, 900) if rising else (900, 600)
    first = decay(tone(a, 0.05, "triangle"), 60)
    second = decay(tone(b, 0.07, "triangle"), 45)
    return normalize(mix(first, (delay(second, 0.06), 1.0), (decay(noise(0.03, seed=43), 120), 0.3)), 0.55)


def confiscate():
    notes = [decay(tone(f, 0.22, "sine"), 10) for f in (784, 622, 466)]
    return normalize(mix(notes[0], (delay(notes[1], 0.14), 1.0), (delay(notes[2], 0.28), 1.0)), 0.6)


def grab():
    return normalize(envelope(noise(0.09, seed=51, smooth=0.5), attack=0.005, release=0.07), 0.4)


def throw():
    swish = envelope(noise(0.22, seed=53, smooth=0.3), attack=0.06, release=0.14)
    return normalize(mix(swish, (decay(tone(300, 0.22, "sine", end_freq=160), 10), 0.2)), 0.5)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makePlayerSounds.py <data folder>")
    folder = os.path.join(sys.argv[1], "sound", "player")
    os.makedirs(folder, exist_ok=True)
    sounds = {
        "jump": jump(), "land": land(), "zapHit": zap_hit(), "weaponFail": fail(),
        "weaponTake": latch(True), "weaponDrop": latch(False), "weaponConfiscate": confiscate(),
        "propGrab": grab(), "propThrow": throw(),
    }
    for name, samples in sounds.items():
        write_wav(os.path.join(folder, name + ".wav"), samples)


if __name__ == "__main__":
    main()
