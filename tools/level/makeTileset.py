#!/usr/bin/env python3
"""Writes the level tileset picture into the folder given as the only
argument (data/tiles):

    python3 tools/level/makeTileset.py data/tiles

stone.png (64 x 32): two 32 x 32 tiles side by side, a plain stone block on
the left and a mossy one on the right.
ice.png (64 x 16): two 32 x 16 tiles of pale blue ice with a glossy top
and white streaks, laid over icy ground (a "StaticColWallIcy" wall) so that
it does not look like the rough floor beside it.
Levels cut tiles out of them in world units from their lower-left corner
(the sprites "tileset/stone" and "tileset/ice" have their origin there and
are drawn at their pixel size). The output is committed, so playing needs
no generator.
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


ICE_DEEP = (96, 150, 196, 255)
ICE = (150, 206, 236, 255)
ICE_TOP = (222, 246, 255, 255)
ICE_STREAK = (236, 250, 255, 255)


def ice_block(image, x0, variant):
    height = TILE // 2
    for y in range(height):
        # Deeper blue below, clear near the top.
        t = y / (height - 1)
        colour = tuple(int(round(ICE_DEEP[i] + (ICE[i] - ICE_DEEP[i]) * t)) for i in range(4))
        image.fill(x0, y, x0 + TILE, y + 1, colour)
    # The glossy top: a bright rim two pixels deep.
    image.fill(x0, height - 2, x0 + TILE, height, ICE_TOP)
    # Slanted streaks of white, placed differently on the two tiles.
    for start in ((3, 11) if variant == 0 else (8, 21)):
        for k in range(6):
            x, y = x0 + start + k, 3 + k
            if x < x0 + TILE and y < height - 3:
                image.fill(x, y, x + 1, y + 1, ICE_STREAK)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeTileset.py <output folder>")
    image = Image(2 * TILE, TILE)
    block(image, 0, False)
    block(image, TILE, True)
    image.save(os.path.join(sys.argv[1], "stone.png"))
    ice = Image(2 * TILE, TILE // 2)
    ice_block(ice, 0, 0)
    ice_block(ice, TILE, 1)
    ice.save(os.path.join(sys.argv[1], "ice.png"))


if __name__ == "__main__":
    main()
