#!/usr/bin/env python3
"""Writes the sprites of the in-level HUD into the data folder given as the
only argument (data/):

    python3 tools/hud/makeHudSprites.py data

- sprites/gui/fadeBorderCornerSmall.png (16 x 16): the soft frame behind
  message texts. White (the HUD tints it), opaque at its top-right texel and
  fading to nothing towards its left and bottom edges along a quarter
  circle, so that the frame drawing's straight bands fade linearly and its
  corners round off.

The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402


def fade_border_corner(n=16):
    """Texel (u, v), u and v running from 0 on the frame's outer edges to 1
    at the box: alpha falls off with the distance from the box corner."""
    img = Image(n, n)
    for y in range(n):
        for x in range(n):
            u, v = (x + 0.5) / n, (y + 0.5) / n
            d = min(1.0, math.hypot(1.0 - u, 1.0 - v))
            a = 1.0 - d
            a = a * a * (3.0 - 2.0 * a)  # smooth at both ends of the fade
            img.put(x, y, (255, 255, 255, int(round(a * 255))))
    return img


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeHudSprites.py DATA_FOLDER")
    data = sys.argv[1]
    gui = os.path.join(data, "sprites", "gui")
    os.makedirs(gui, exist_ok=True)
    fade_border_corner().save(os.path.join(gui, "fadeBorderCornerSmall.png"))


if __name__ == "__main__":
    main()
