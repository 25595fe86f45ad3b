#!/usr/bin/env python3
"""Writes the reticules the HUD draws at the player's aim into the data
folder given as the only argument (data):

    python3 tools/player/makeReticules.py data

- sprites/player/reticule/default.png (32 x 32): a thin white ring with
  four ticks, drawn while no weapon says otherwise;
- sprites/player/reticule/zapper.png (32 x 32): a pale blue ring broken
  into four arcs around a dot, drawn while the zapper is aimed or zaps.
They are the sprites "reticule/default" and "reticule/zapper" of
sprites.spd (entries written by hand), centred on the aim point. The
output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, circle_points  # noqa: E402

SHADOW = (0, 0, 0, 140)


def default():
    image = Image(32, 32)
    ring = circle_points(16, 16, 9, 48)
    image.stroke(ring, 3.0, SHADOW, closed=True)
    image.stroke(ring, 1.4, (255, 255, 255, 235), closed=True)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        tick = [(16 + dx * 11, 16 + dy * 11), (16 + dx * 15, 16 + dy * 15)]
        image.stroke(tick, 3.0, SHADOW)
        image.stroke(tick, 1.4, (255, 255, 255, 235))
    return image


def zapper():
    image = Image(32, 32)
    colour = (150, 220, 255, 240)
    for k in range(4):
        start = math.radians(k * 90 + 15)
        arc = [(16 + 11 * math.cos(start + t * math.radians(60) / 10),
                16 + 11 * math.sin(start + t * math.radians(60) / 10)) for t in range(11)]
        image.stroke(arc, 3.4, SHADOW)
        image.stroke(arc, 1.8, colour)
    image.fill_circle(16, 16, 2.4, SHADOW)
    image.fill_circle(16, 16, 1.5, colour)
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeReticules.py <data folder>")
    folder = os.path.join(sys.argv[1], "sprites", "player", "reticule")
    os.makedirs(folder, exist_ok=True)
    default().save(os.path.join(folder, "default.png"))
    zapper().save(os.path.join(folder, "zapper.png"))


if __name__ == "__main__":
    main()
