#!/usr/bin/env python3
"""Writes the level tileset picture into the folder given as the only
argument (data/tiles):

    python3 tools/level/makeTileset.py data/tiles

stone.png (64 x 32): two 32 x 32 tiles side by side, a plain stone block on
the left and a mossy one on the right.
ice.png (64 x 16): two 32 x 16 tiles of pale blue ice with a glossy top
and white streaks, laid over icy ground (a "StaticColWallIcy" wall) so that
it does not look like the rough floor beside it.
grapple.png (64 x 32): two 32 x 32 tiles of an orange riveted beam, the
right one with a ring bolted on, laid over ground the grapple's claw holds
on to (a "StaticColWallGrapple" wall) so that a player sees where to aim.
denial.png (64 x 32): two 32 x 32 tiles of a red beam with dark warning
stripes, laid over a "StaticColGrappleDenial" wall, which stops the player
but never holds the claw.
glass.png (32 x 32): a pane of faint cyan glass with a bright rim along its
left and top edges, laid over "StaticColGlass" walls, which are otherwise
not drawn; a thin wall cuts its strip from the rimmed edge.
Levels cut tiles out of them in world units from their lower-left corner
(the sprites "tileset/stone", "tileset/ice", "tileset/grapple",
"tileset/denial" and "tileset/glass" have their origin there and are drawn
at their pixel size). The output is committed, so playing needs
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


BEAM_OUTLINE = (70, 40, 20, 255)
BEAM = (208, 144, 80, 255)
BEAM_LIGHT = (236, 184, 120, 255)
BEAM_DARK = (160, 100, 50, 255)
RIVET = (120, 74, 36, 255)
RING = (60, 60, 70, 255)


def grapple_beam(image, x0, ringed):
    """An orange plate beam the full height of the tile: an outline top and
    bottom, a lit upper band, a shaded lower band and a rivet at each end;
    the ringed tile has an eye bolted to its face."""
    image.fill(x0, 0, x0 + TILE, TILE, BEAM_OUTLINE)
    image.fill(x0, 2, x0 + TILE, TILE - 2, BEAM)
    image.fill(x0, TILE - 8, x0 + TILE, TILE - 2, BEAM_LIGHT)
    image.fill(x0, 2, x0 + TILE, 7, BEAM_DARK)
    for rx in (x0 + 4, x0 + TILE - 5):
        image.fill_circle(rx + 0.5, TILE / 2, 1.8, RIVET)
    if ringed:
        cx, cy = x0 + TILE / 2, TILE / 2
        image.fill_circle(cx, cy, 7.5, RING)
        image.fill_circle(cx, cy, 4.5, BEAM)
        image.fill_circle(cx, cy, 3.0, BEAM_DARK)


DENIAL_DARK = (40, 14, 16, 255)
DENIAL = (226, 64, 64, 255)
DENIAL_LIGHT = (255, 130, 120, 255)


def denial_beam(image, x0, phase):
    """A red beam with diagonal dark stripes that run on from one tile into
    the next (the second tile starts where the first one ends)."""
    image.fill(x0, 0, x0 + TILE, TILE, DENIAL_DARK)
    image.fill(x0, 2, x0 + TILE, TILE - 2, DENIAL)
    for x in range(x0, x0 + TILE):
        for y in range(3, TILE - 3):
            if ((x - x0 + phase + y) // 8) % 2 == 0:
                image.fill(x, y, x + 1, y + 1, DENIAL_DARK)
    image.fill(x0, TILE - 4, x0 + TILE, TILE - 2, DENIAL_LIGHT)


GLASS = (150, 236, 244, 70)
GLASS_RIM = (210, 252, 255, 190)
GLASS_GLINT = (235, 255, 255, 110)


def glass_pane(image):
    image.fill(0, 0, TILE, TILE, GLASS)
    image.fill(0, 0, 2, TILE, GLASS_RIM)
    image.fill(0, TILE - 2, TILE, TILE, GLASS_RIM)
    # Two short glints across the pane.
    for start in (6, 18):
        for k in range(6):
            image.fill(start + k, 20 - k, start + k + 1, 21 - k, GLASS_GLINT)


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
    grapple = Image(2 * TILE, TILE)
    grapple_beam(grapple, 0, False)
    grapple_beam(grapple, TILE, True)
    grapple.save(os.path.join(sys.argv[1], "grapple.png"))
    denial = Image(2 * TILE, TILE)
    denial_beam(denial, 0, 0)
    denial_beam(denial, TILE, TILE)
    denial.save(os.path.join(sys.argv[1], "denial.png"))
    glass = Image(TILE, TILE)
    glass_pane(glass)
    glass.save(os.path.join(sys.argv[1], "glass.png"))


if __name__ == "__main__":
    main()
