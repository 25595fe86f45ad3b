#!/usr/bin/env python3
"""Writes the pictures of the rails, platforms, conveyor treads and
revolving arms into the data folder given as the only argument (data):

    python3 tools/object/makeMechanismArt.py data

What it writes under sprites/object/mechanism/ (one pixel per world unit):
- motorRail.png and springRail.png (64 x 32): rail tracks. The upper left
  quarter is the end cap (a bolted bracket), the lower half the track,
  which the game repeats along the rail (the sprites repeat in s); the
  drawn rail is half the sprite's height wide;
- motorPlatform.png (128 x 16), springPlatform.png (96 x 16) and
  dynamicPlatform.png (128 x 16): the platforms riding the rails, drawn
  about their centres like their bodies in shapes.shd;
- convBeltTread.png (32 x 12): one tread of a conveyor belt; the game
  draws its middle column at a tread's leading edge and stretches its
  first column over the rest;
- revolvingArm.png (160 x 16): a girder turning about a hub 16 units from
  its left end.
The entries naming them in sprites.spd are written by hand. The output is
committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, lerp_color, vertical_gradient  # noqa: E402

OUTLINE = (30, 28, 34, 255)


def rail(light, dark, bolt):
    image = Image(64, 32)
    # Track (rows 0-15): two rails with sleepers between them, seamless in x.
    image.fill_rect(0, 3, 64, 13, lerp_color(dark, OUTLINE, 0.5))
    for x in range(0, 64, 16):
        image.fill_rect(x + 5, 4, x + 11, 12, lerp_color(dark, light, 0.3))
    image.fill(0, 3, 64, 5, light)
    image.fill(0, 11, 64, 13, light)
    # Cap (upper left quarter): a bracket whose right side meets the track.
    image.fill_polygon([(4, 19), (32, 19), (32, 29), (4, 29), (1, 26), (1, 22)],
                       vertical_gradient(dark, light, 19, 29))
    image.stroke([(4, 19), (32, 19), (32, 29), (4, 29), (1, 26), (1, 22)], 1.2, OUTLINE, closed=True)
    image.fill_circle(10, 24, 2.4, bolt)
    return image


def platform(width, top, base, stripe):
    image = Image(width, 16)
    slab = [(2, 1), (width - 2, 1), (width - 1, 3), (width - 1, 14), (width - 3, 15), (3, 15), (1, 14), (1, 3)]
    image.fill_polygon(slab, vertical_gradient(base, top, 1, 15))
    for x in range(6, width - 6, 12):
        image.fill_polygon([(x, 5), (x + 6, 5), (x + 10, 11), (x + 4, 11)], stripe)
    image.stroke(slab, 1.2, OUTLINE, closed=True)
    return image


def tread():
    image = Image(32, 12)
    image.fill_rect(0, 0, 32, 12, (58, 56, 62, 255))
    image.fill_rect(0, 9, 32, 12, (92, 90, 98, 255))
    # Cleats: a ridge at the middle column, drawn at each tread's edge.
    image.fill_rect(14, 0, 18, 12, (130, 128, 120, 255))
    image.fill_rect(15, 10, 17, 12, (200, 196, 170, 255))
    return image


def arm():
    image = Image(160, 16)
    girder = [(2, 2), (158, 2), (158, 14), (2, 14)]
    image.fill_polygon(girder, vertical_gradient((96, 84, 70, 255), (168, 146, 110, 255), 2, 14))
    for x in range(28, 150, 16):
        image.stroke([(x, 4), (x + 8, 12)], 2.0, (80, 66, 52, 255))
    image.stroke(girder, 1.2, OUTLINE, closed=True)
    image.outlined_circle(16, 8, 6.5, (210, 190, 120, 255), OUTLINE, 1.2)
    image.fill_circle(16, 8, 2.0, OUTLINE)
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeMechanismArt.py <data folder>")
    folder = os.path.join(sys.argv[1], "sprites", "object", "mechanism")
    os.makedirs(folder, exist_ok=True)
    rail((170, 176, 190, 255), (70, 74, 86, 255), (230, 200, 90, 255)).save(os.path.join(folder, "motorRail.png"))
    rail((150, 200, 160, 255), (56, 90, 64, 255), (230, 230, 230, 255)).save(os.path.join(folder, "springRail.png"))
    platform(128, (200, 170, 96, 255), (120, 92, 50, 255), (60, 50, 40, 255)).save(
        os.path.join(folder, "motorPlatform.png"))
    platform(96, (150, 210, 160, 255), (70, 120, 80, 255), (40, 60, 44, 255)).save(
        os.path.join(folder, "springPlatform.png"))
    platform(128, (170, 180, 220, 255), (80, 90, 140, 255), (240, 200, 80, 255)).save(
        os.path.join(folder, "dynamicPlatform.png"))
    tread().save(os.path.join(folder, "convBeltTread.png"))
    arm().save(os.path.join(folder, "revolvingArm.png"))


if __name__ == "__main__":
    main()
