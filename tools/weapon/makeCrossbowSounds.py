#!/usr/bin/env python3
"""Writes the sounds of the gravity crossbow into the data folder given as
the only argument (data):

    python3 tools/weapon/makeCrossbowSounds.py data

What it writes (sound/weapon/crossbow/, mono WAV):
- drawIndexInc.wav: the click of choosing another draw level;
- drawHum.wav: the string's hum, a seamless loop (whole periods only) whose
  gain and pitch the crossbow raises with the draw;
- fireSoft.wav, fireHard.wav: the release of a lightly and a fully drawn
  string;
- hitSoft.wav, hitMid.wav, hitHard.wav: an arrow striking at low, middle and
  high speed.
The entries in sound/sounds.snd are written by hand. The output is
committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from synth import decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402


def draw_click():
    tick = envelope(tone(2400, 0.02, "square"), attack=0.001, release=0.015)
    body = decay(tone(700, 0.06, "sine"), 60)
    return normalize(mix((tick, 0.5), body), 0.6)


def hum():
    # 0.5 s of 110 Hz and 220 Hz: whole periods, so the loop has no seam.
    low = tone(110, 0.5, "sine")
    high = tone(220, 0.5, "sine")
    return normalize(mix(low, (high, 0.35)), 0.5)


def release(strength):
    twang = decay(tone(180 + 120 * strength, 0.3, "sine", end_freq=90), 10)
    whoosh = envelope(noise(0.2, seed=7, smooth=0.85), attack=0.01, release=0.15)
    return normalize(mix(twang, (whoosh, 0.3 + 0.4 * strength)), 0.7)


def hit(strength, seed):
    thud = decay(tone(140 + 60 * strength, 0.2, "sine", end_freq=70), 18)
    crack = decay(noise(0.06, seed=seed, smooth=0.3), 70)
    ring = delay(decay(tone(900, 0.15, "sine"), 30), 0.01)
    return normalize(mix(thud, (crack, 0.3 + 0.5 * strength), (ring, 0.1 * strength)), 0.4 + 0.4 * strength)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeCrossbowSounds.py DATA_FOLDER")
    folder = os.path.join(sys.argv[1], "sound", "weapon", "crossbow")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "drawIndexInc.wav"), draw_click())
    write_wav(os.path.join(folder, "drawHum.wav"), hum())
    write_wav(os.path.join(folder, "fireSoft.wav"), release(0.3))
    write_wav(os.path.join(folder, "fireHard.wav"), release(1.0))
    write_wav(os.path.join(folder, "hitSoft.wav"), hit(0.2, 11))
    write_wav(os.path.join(folder, "hitMid.wav"), hit(0.6, 12))
    write_wav(os.path.join(folder, "hitHard.wav"), hit(1.0, 13))


if __name__ == "__main__":
    main()
