#!/usr/bin/env python3
"""Writes the pictures of the gravity crossbow into the data folder given as
the only argument (data):

    python3 tools/weapon/makeCrossbowArt.py data

What it writes (one pixel per pose unit, y up; the crossbow is drawn in the
player's pose frame, four pose units to the world unit):
- sprites/weapon/crossbow/stock.png (112 x 20): the wooden stock with its
  brass rail; the skeleton's root sits 24 pixels from its rear end;
- sprites/weapon/crossbow/limbTop.png and limbBottom.png (16 x 48): the
  steel limbs, rooted at their narrow end (the bottom of limbTop, the top
  of limbBottom);
- sprites/weapon/crossbow/newtonArrow.png and keplerArrow.png (72 x 12): the
  arrows, tip at the right; the newton arrow with a copper head and red
  fletching, the kepler arrow with a violet head and blue fletching;
- sprites/reticule/crossbowDot.png (8 x 8) and crossbowNewton.png and
  crossbowKepler.png (32 x 12): the reticule's centre dot and its upper
  half (the lower half is the same picture mirrored), one pixel per world
  unit.
The sprite entries (sizes and origins) in sprites.spd are written by hand.
The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, vertical_gradient  # noqa: E402

OUTLINE = (26, 22, 24, 255)


def stock():
    image = Image(112, 20)
    body = [(1, 4), (30, 3), (104, 5), (110, 8), (110, 12), (104, 15), (30, 16), (1, 15)]
    image.fill_polygon(body, vertical_gradient((92, 58, 34, 255), (150, 104, 62, 255), 3, 16))
    image.stroke(body, 1.0, OUTLINE, closed=True)
    # The brass rail the arrow lies on, and the latch behind it.
    image.fill_rect(30, 9, 106, 11, (214, 170, 80, 255))
    image.fill_rect(26, 8, 32, 13, (120, 120, 128, 255))
    image.stroke([(26, 8), (32, 8), (32, 13), (26, 13)], 0.8, OUTLINE, closed=True)
    return image


def limb(up):
    image = Image(16, 48)
    # A tapering steel blade, curving slightly forward toward its tip.
    pts = [(5, 1), (11, 1), (12, 20), (10, 40), (7, 47), (5, 46), (6, 30), (4, 12)]
    if not up:
        pts = [(x, 48 - y) for (x, y) in pts]
    shade = vertical_gradient((96, 104, 118, 255), (186, 194, 206, 255), 0, 48)
    image.fill_polygon(pts, shade)
    image.stroke(pts, 1.0, OUTLINE, closed=True)
    return image


def arrow(head, fletch):
    image = Image(72, 12)
    image.fill_rect(6, 5, 62, 7, (170, 132, 86, 255))
    image.stroke([(6, 5), (62, 5), (62, 7), (6, 7)], 0.6, OUTLINE, closed=True)
    tip = [(60, 2), (71, 6), (60, 10), (62, 6)]
    image.fill_polygon(tip, head)
    image.stroke(tip, 0.8, OUTLINE, closed=True)
    for sign in (1, -1):
        vane = [(2, 6), (14, 6), (8, 6 + sign * 5), (1, 6 + sign * 5)]
        image.fill_polygon(vane, fletch)
        image.stroke(vane, 0.6, OUTLINE, closed=True)
    return image


def dot():
    image = Image(8, 8)
    image.fill_circle(4, 4, 2.2, (255, 255, 255, 255))
    return image


def half(color):
    image = Image(32, 12)
    # An arc open toward the centre below it, with a notch at its top.
    image.stroke([(2, 2), (8, 8), (16, 10), (24, 8), (30, 2)], 2.0, color)
    image.stroke([(16, 10), (16, 5)], 1.5, color)
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeCrossbowArt.py DATA_FOLDER")
    data = sys.argv[1]
    weapon = os.path.join(data, "sprites", "weapon", "crossbow")
    reticule = os.path.join(data, "sprites", "reticule")
    os.makedirs(weapon, exist_ok=True)
    os.makedirs(reticule, exist_ok=True)
    stock().save(os.path.join(weapon, "stock.png"))
    limb(True).save(os.path.join(weapon, "limbTop.png"))
    limb(False).save(os.path.join(weapon, "limbBottom.png"))
    arrow((200, 110, 60, 255), (200, 50, 50, 255)).save(os.path.join(weapon, "newtonArrow.png"))
    arrow((170, 90, 230, 255), (70, 120, 230, 255)).save(os.path.join(weapon, "keplerArrow.png"))
    dot().save(os.path.join(reticule, "crossbowDot.png"))
    half((255, 255, 255, 230)).save(os.path.join(reticule, "crossbowNewton.png"))
    half((190, 150, 255, 230)).save(os.path.join(reticule, "crossbowKepler.png"))


if __name__ == "__main__":
    main()
