#!/usr/bin/env python3
"""Writes the dot pictures of the signal paths into the folder given as the
only argument (data/sprites/signal):

    python3 tools/signal/makeSignalSprites.py data/sprites/signal

dotOff.png, dotOn.png and dotOnRed.png (16 x 16 each): the dot of a wire
whose signal is off (a dull socket), on (a green light with a soft halo) and
on in the red paths. The lit dots are also their own glow images in
sprites.spd, so that they shine in a dark level. The sprites "signal/dotOff",
"signal/dotOn" and "signal/dotOnRed" show them 12 world units wide, centred.
The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402

SIZE = 16
CENTRE = SIZE / 2.0


def socket():
    img = Image(SIZE, SIZE)
    img.outlined_circle(CENTRE, CENTRE, 4.5, (52, 58, 70, 255), (30, 33, 40, 255), 1.2)
    return img


def light(core, halo, spot):
    img = Image(SIZE, SIZE)
    # The halo fades outwards in rings, the core sits on top with a bright
    # spot toward the upper left.
    for radius, alpha in ((7.5, 40), (6.5, 80), (5.5, 140)):
        img.fill_circle(CENTRE, CENTRE, radius, halo + (alpha,))
    img.fill_circle(CENTRE, CENTRE, 4.5, core + (255,))
    img.fill_circle(CENTRE - 1.2, CENTRE + 1.2, 1.6, spot + (255,))
    return img


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeSignalSprites.py <output folder>")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    socket().save(os.path.join(out, "dotOff.png"))
    light((70, 230, 110), (60, 200, 100), (225, 255, 232)).save(os.path.join(out, "dotOn.png"))
    light((240, 80, 60), (220, 70, 50), (255, 222, 212)).save(os.path.join(out, "dotOnRed.png"))


if __name__ == "__main__":
    main()
