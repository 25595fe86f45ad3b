#!/usr/bin/env python3
"""Writes the pictures of the plain props into the data folder given as the
only argument (data):

    python3 tools/object/makePropArt.py data

What it writes (one pixel per world unit, drawn about the sprite's centre,
which is the prop body's origin):
- sprites/object/prop/crate.png (48 x 48): a wooden crate of planks with a
  cross brace; its body in the shape lists is the 44 x 44 square;
- sprites/object/prop/barrel.png (40 x 52): a steel barrel standing upright
  with two rings; its body is the 36 x 48 box.
The entries naming them in sprites.spd are written by hand. The output is
committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, lerp_color, vertical_gradient  # noqa: E402

OUTLINE = (40, 28, 20, 255)


def crate():
    image = Image(48, 48)
    light = (196, 146, 84, 255)
    dark = (140, 96, 50, 255)
    image.fill_polygon([(2, 2), (46, 2), (46, 46), (2, 46)], vertical_gradient(dark, light, 2, 46))
    # Plank seams, then the frame and the brace across it.
    for y in (13, 24, 35):
        image.stroke([(4, y), (44, y)], 1.0, lerp_color(dark, OUTLINE, 0.5))
    frame = lerp_color(dark, OUTLINE, 0.25)
    image.stroke([(2, 2), (46, 2), (46, 46), (2, 46)], 5.0, frame, closed=True)
    image.stroke([(6, 6), (42, 42)], 5.0, frame)
    image.stroke([(6, 6), (42, 42)], 2.5, lerp_color(light, dark, 0.3))
    for x, y in ((5, 5), (43, 5), (5, 43), (43, 43)):
        image.fill_circle(x, y, 1.4, (220, 210, 190, 255))
    image.stroke([(1, 1), (47, 1), (47, 47), (1, 47)], 1.2, OUTLINE, closed=True)
    return image


def barrel():
    image = Image(40, 52)
    steel = (120, 136, 150, 255)
    shade = (70, 82, 96, 255)
    body = [(4, 2), (36, 2), (38, 5), (38, 47), (36, 50), (4, 50), (2, 47), (2, 5)]
    image.fill_polygon(body, steel)
    # Shading across the round side: darker towards both edges.
    for x in range(2, 39):
        t = abs(x - 16) / 22.0
        image.fill_rect(x, 3, x + 1, 49, (shade[0], shade[1], shade[2], int(200 * t)))
    for y in (12, 40):
        image.fill_rect(2, y - 2, 38, y + 2, lerp_color(shade, OUTLINE, 0.3))
        image.stroke([(3, y + 1), (37, y + 1)], 0.8, lerp_color(steel, (255, 255, 255, 255), 0.4))
    image.stroke([(10, 6), (10, 46)], 2.0, lerp_color(steel, (255, 255, 255, 255), 0.35))
    image.stroke(body, 1.2, OUTLINE, closed=True)
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makePropArt.py <data folder>")
    folder = os.path.join(sys.argv[1], "sprites", "object", "prop")
    os.makedirs(folder, exist_ok=True)
    crate().save(os.path.join(folder, "crate.png"))
    barrel().save(os.path.join(folder, "barrel.png"))


if __name__ == "__main__":
    main()
