#!/usr/bin/env python3
"""Writes the pictures of the pressure plates and the kepler body fixture
into the data folder given as the only argument (data):

    python3 tools/object/makeObjectArt.py data

What it writes (one pixel per world unit, drawn about the sprite's centre):
- sprites/object/pressurePlate/locking.png and nonLocking.png (96 x 16):
  the plate's top, a brass one with a red band for the plates that lock
  and a steel one with a green band for those that rise again; the plate's
  body in the shape lists is 88 x 10 about the same centre;
- sprites/object/fixture/keplerBody/shell.png (64 x 64): the cage around
  the gravity core, open in the middle;
- sprites/object/fixture/keplerBody/core.png (64 x 64): the glowing core,
  also its own glow layer, drawn scaled by the body's strength.
The entries naming them in sprites.spd are written by hand. The output is
committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, circle_points, lerp_color, vertical_gradient  # noqa: E402

OUTLINE = (34, 30, 36, 255)


def plate(top_light, top_dark, band):
    image = Image(96, 16)
    # The plate's body: a slab with bevelled ends and a darker lower lip.
    slab = [(4, 3), (92, 3), (95, 6), (95, 12), (92, 15), (4, 15), (1, 12), (1, 6)]
    image.fill_polygon(slab, vertical_gradient(top_dark, top_light, 3, 15))
    image.fill_rect(4, 3, 92, 6, lerp_color(top_dark, OUTLINE, 0.4))
    # The band that tells the kinds apart, and rivets at the ends.
    image.fill_rect(12, 8, 84, 11, band)
    for x in (7, 89):
        image.fill_circle(x, 10, 1.6, lerp_color(top_light, (255, 255, 255, 255), 0.4))
    image.stroke(slab, 1.2, OUTLINE, closed=True)
    return image


def shell():
    image = Image(64, 64)
    cx = cy = 32
    metal = (110, 104, 132, 255)
    # Three bars from the rim to the inner ring, then the two rings.
    for k in range(3):
        a = math.pi / 2 + k * 2 * math.pi / 3
        inner = (cx + 15 * math.cos(a), cy + 15 * math.sin(a))
        outer = (cx + 29 * math.cos(a), cy + 29 * math.sin(a))
        image.stroke([inner, outer], 4.5, OUTLINE)
        image.stroke([inner, outer], 2.5, metal)
    for r, width in ((29, 5.0), (15, 3.0)):
        ring = circle_points(cx, cy, r, 64)
        image.stroke(ring, width + 1.5, OUTLINE, closed=True)
        image.stroke(ring, width, metal, closed=True)
    # A highlight along the upper left of the outer ring.
    arc = [(cx + 29 * math.cos(a), cy + 29 * math.sin(a)) for a in
           [math.radians(d) for d in range(100, 171, 5)]]
    image.stroke(arc, 1.5, (196, 190, 220, 255))
    return image


def core():
    image = Image(64, 64)
    cx = cy = 32
    hot = (255, 236, 255, 255)
    mid = (190, 110, 255, 255)
    rim = (90, 40, 170, 0)
    # Rings from the outside in, each a little hotter.
    steps = 28
    for i in range(steps):
        r = 28.0 * (1 - i / steps)
        t = i / (steps - 1)
        colour = lerp_color(rim, mid, t * 2) if t < 0.5 else lerp_color(mid, hot, (t - 0.5) * 2)
        image.fill_circle(cx, cy, r, colour)
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeObjectArt.py <data folder>")
    root = sys.argv[1]
    plates = os.path.join(root, "sprites", "object", "pressurePlate")
    kepler = os.path.join(root, "sprites", "object", "fixture", "keplerBody")
    os.makedirs(plates, exist_ok=True)
    os.makedirs(kepler, exist_ok=True)
    plate((214, 170, 84, 255), (150, 110, 50, 255), (196, 52, 40, 255)).save(os.path.join(plates, "locking.png"))
    plate((176, 186, 196, 255), (104, 114, 126, 255), (70, 170, 80, 255)).save(os.path.join(plates, "nonLocking.png"))
    shell().save(os.path.join(kepler, "shell.png"))
    core().save(os.path.join(kepler, "core.png"))


if __name__ == "__main__":
    main()
