#!/usr/bin/env python3
"""Writes the level tileset picture into the folder given as the only
argument (data/tiles):

    python3 tools/level/makeTileset.py data/tiles

stone.png (64 x 32): two 32 x 32 tiles side by side, a plain stone block on
the left and a mossy one on the right. Levels cut tiles out of it in world
units from its lower-left corner (the sprite "tileset/stone" has its origin
there and is drawn at its pixel size). The output is committed, so playing
needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402

TILE = 32
MORTAR = (58, 52, 48, 255)
STONE = (128, 120, 110, 255)
STONE_LIGHT = (150, 142, 130, 255)
MOSS = (70, 120, 60, 255)


def block(image, x0, mossy):
    image.fill(x0, 0, x0 + TILE, TILE, MORTAR)
    # Two courses of bricks, the upper one offset by half a brick.
    for row, offset in ((0, 0), (1, TILE // 4)):
        y0 = row * (TILE // 2) + 1
        for bx in range(-TILE // 2, TILE, TILE // 2):
            left = max(x0, x0 + bx + offset + 1)
            right = min(x0 + TILE, x0 + bx + offset + TILE // 2 - 1)
            if right > left:
                image.fill(left, y0, right, y0 + TILE // 2 - 2, STONE)
                image.fill(left, y0 + TILE // 2 - 4, right, y0 + TILE // 2 - 2, STONE_LIGHT)
    if mossy:
        for x in range(x0, x0 + TILE):
            depth = 3 + (x * 7) % 5
            image.fill(x, TILE - depth, x + 1, TILE, MOSS)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeTileset.py <output folder>")
    image = Image(2 * TILE, TILE)
    block(image, 0, False)
    block(image, TILE, True)
    image.save(os.path.join(sys.argv[1], "stone.png"))


if __name__ == "__main__":
    main()
