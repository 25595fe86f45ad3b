#!/usr/bin/env python3
"""Writes the weapon stand's art into the data folder given as the only
argument (data/):

    python3 tools/weapon/makeStandArt.py data

- sprites/weapon/stand/base.png (48 x 40): the pedestal, a dark metal foot
  with a lit top plate; its origin (listed in sprites.spd) is the middle of
  its foot, which stands on the floor at the stand's position.
- sprites/weapon/stand/light.png (128 x 128): the soft cyan glow around the
  stand, drawn additively.

The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, vertical_gradient  # noqa: E402

OUTLINE = (22, 26, 34, 255)
METAL_DARK = (58, 66, 80, 255)
METAL = (104, 116, 134, 255)
PLATE = (150, 230, 240, 255)


def pedestal():
    img = Image(48, 40)
    # Foot, column and top plate, each outlined.
    img.outlined_polygon([(4, 1), (44, 1), (40, 8), (8, 8)], METAL_DARK, OUTLINE, 1.5)
    column = [(17, 8), (31, 8), (29, 30), (19, 30)]
    mask = img.new_mask()
    mask.add_polygon(column)
    img.paint(mask, vertical_gradient(METAL_DARK, METAL, 8, 30))
    img.stroke(column, 1.5, OUTLINE, closed=True)
    img.outlined_polygon([(8, 30), (40, 30), (44, 35), (4, 35)], METAL, OUTLINE, 1.5)
    # The lit plate the weapon floats over.
    img.fill_polygon([(9, 35), (39, 35), (36, 38), (12, 38)], PLATE)
    return img


def glow(n=128):
    img = Image(n, n)
    c = n / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            a = max(0.0, 1.0 - d)
            img.put(x, y, (120, 220, 255, int(round(a * a * 200))))
    return img


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeStandArt.py DATA_FOLDER")
    folder = os.path.join(sys.argv[1], "sprites", "weapon", "stand")
    os.makedirs(folder, exist_ok=True)
    pedestal().save(os.path.join(folder, "base.png"))
    glow().save(os.path.join(folder, "light.png"))


if __name__ == "__main__":
    main()
