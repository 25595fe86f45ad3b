#!/usr/bin/env python3
"""Writes the pictures of the end sequence (shown after the last story level)
into the folder given as the only argument (data/menu):

    python3 tools/menu/makeEndSlides.py data/menu

endSlide0.png, endSlide1.png, endSlide2.png (800 x 450 each): the clock tower
at dawn with every floor lit, the tower's gears turning together, and the
tower under the morning sun with its clock in the roof. Their captions are the
path array "menu/endSequenceCaptions" in level/paths.par.
The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, vertical_gradient  # noqa: E402

WIDTH, HEIGHT = 800, 450
GOLD = (235, 203, 139, 255)
STONE = (46, 52, 64, 255)
DARK = (18, 20, 26, 255)


def sky(img, bottom, top):
    mask = img.new_mask()
    mask.add_polygon([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)])
    img.paint(mask, vertical_gradient(bottom, top, 0, HEIGHT))


def gear_points(cx, cy, radius, teeth, phase):
    """A gear outline: teeth of a fifth of the radius, each half a pitch wide."""
    points = []
    inner, outer = radius * 0.82, radius
    for i in range(teeth):
        a = phase + 2 * math.pi * i / teeth
        pitch = 2 * math.pi / teeth
        for t, r in ((0.0, inner), (0.15, outer), (0.45, outer), (0.6, inner)):
            points.append((cx + r * math.cos(a + t * pitch), cy + r * math.sin(a + t * pitch)))
    return points


def gear(img, cx, cy, radius, teeth, phase, colour):
    img.fill_polygon(gear_points(cx, cy, radius, teeth, phase), colour)
    img.fill_circle(cx, cy, radius * 0.35, DARK)
    img.fill_circle(cx, cy, radius * 0.12, colour)


def tower(img, left, right, ground, floors, floor_height, lit):
    top = ground + floors * floor_height
    img.fill(left, ground, right, top, STONE)
    for f in range(floors):
        y = ground + f * floor_height
        img.fill(left, y, right, y + 3, DARK)
        for w in range(3):
            x = left + 20 + w * (right - left - 40) / 3
            colour = GOLD if lit else (70, 76, 90, 255)
            img.fill(int(x), y + 18, int(x + (right - left - 80) / 3), y + floor_height - 14, colour)
    roof = [(left - 14, top), (right + 14, top), ((left + right) / 2, top + floor_height * 1.2)]
    img.fill_polygon(roof, DARK)
    return top


def dawn():
    img = Image(WIDTH, HEIGHT)
    sky(img, (214, 140, 96, 255), (40, 44, 80, 255))
    img.fill(0, 0, WIDTH, 60, DARK)
    tower(img, 330, 470, 60, 5, 56, True)
    return img


def gears():
    img = Image(WIDTH, HEIGHT, (24, 26, 36, 255))
    # Meshing gears: neighbours' teeth are offset by half a pitch.
    gear(img, 260, 225, 150, 16, 0.0, GOLD)
    gear(img, 520, 300, 110, 12, math.pi / 12, (208, 135, 112, 255))
    gear(img, 560, 95, 80, 9, 0.2, (163, 190, 140, 255))
    return img


def morning():
    img = Image(WIDTH, HEIGHT)
    sky(img, (250, 210, 150, 255), (120, 170, 220, 255))
    img.fill_circle(640, 330, 60, (255, 236, 170, 255))
    img.fill(0, 0, WIDTH, 60, (60, 80, 60, 255))
    top = tower(img, 330, 470, 60, 5, 56, False)
    # The clock face in the roof.
    cy = top + 24
    img.outlined_circle(400, cy, 19, (236, 239, 244, 255), (120, 90, 40, 255), 3)
    img.stroke([(400, cy), (400, cy + 13)], 3, DARK)
    img.stroke([(400, cy), (409, cy - 3)], 3, DARK)
    return img


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeEndSlides.py <data/menu folder>")
    folder = sys.argv[1]
    for index, make in enumerate((dawn, gears, morning)):
        make().save(os.path.join(folder, "endSlide%d.png" % index))


if __name__ == "__main__":
    main()
