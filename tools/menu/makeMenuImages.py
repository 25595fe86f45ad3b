#!/usr/bin/env python3
"""Writes the title screen pictures into the folder given as the only argument
(data/menu):

    python3 tools/menu/makeMenuImages.py data/menu

background.png (1920 x 1440, the shape of the default window): a night sky
over a clock tower whose ground floor is the first story floor. The floor
select shapes in shapes.shd are given in this picture's pixels (origin at the
lower left) and follow TOWER_LEFT, TOWER_RIGHT, GROUND and FLOOR_HEIGHT below:
change them together. logo.png (1024 x 256): the game's name in block
letters with a gear.
The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402

# 5 x 7 block letters, one string of five characters per row.
GLYPHS = {
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    ' ': ["00000"] * 7,
}

# The tower and its ground floor, in picture pixels with y measured upwards.
TOWER_LEFT, TOWER_RIGHT = 1240, 1640
GROUND = 120
FLOOR_HEIGHT = 120
FLOORS = 5


def background():
    img = Image(1920, 1440)
    for y in range(img.height):
        t = y / (img.height - 1)
        colour = (int(20 + 10 * t), int(24 + 8 * t), int(48 - 20 * t), 255)
        img.fill(0, y, img.width, y + 1, colour)
    # Stars from a fixed sequence, so the picture is the same on every run.
    seed = 12345
    for _ in range(260):
        seed = (seed * 1103515245 + 12345) & 0x7fffffff
        x = seed % img.width
        seed = (seed * 1103515245 + 12345) & 0x7fffffff
        y = 500 + seed % 940
        img.fill(x, y, x + 2, y + 2, (200, 205, 230, 255))
    img.fill(0, 0, img.width, GROUND, (18, 20, 26, 255))
    top = GROUND + FLOORS * FLOOR_HEIGHT
    img.fill(TOWER_LEFT, GROUND, TOWER_RIGHT, top, (46, 52, 64, 255))
    for f in range(FLOORS + 1):
        y = GROUND + f * FLOOR_HEIGHT
        img.fill(TOWER_LEFT - 12, y - 6, TOWER_RIGHT + 12, y + 6, (67, 76, 94, 255))
    for f in range(FLOORS):
        for w in range(4):
            x = TOWER_LEFT + 40 + w * 90
            y = GROUND + f * FLOOR_HEIGHT + 36
            img.fill(x, y, x + 50, y + 56, (235, 203, 139, 255) if f == 0 else (59, 66, 82, 255))
    # The clock face on the roof.
    cx, cy, r = (TOWER_LEFT + TOWER_RIGHT) // 2, top + 110, 90
    img.fill(cx - 130, top, cx + 130, top + 220, (46, 52, 64, 255))
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                img.put(x, y, (216, 222, 233, 255) if d < r - 8 else (94, 129, 172, 255))
    for angle, length in ((math.radians(60), 70), (math.radians(-30), 50)):
        for s in range(length):
            x = int(cx + s * math.cos(angle))
            y = int(cy + s * math.sin(angle))
            img.fill(x - 3, y - 3, x + 3, y + 3, (46, 52, 64, 255))
    return img


def logo():
    img = Image(1024, 256)
    text = "CLOCKWORK FLOORS"
    scale = 8
    width = len(text) * 6 * scale
    x0 = (img.width - width) // 2 + 40
    y0 = (img.height - 7 * scale) // 2
    for n, ch in enumerate(text):
        rows = GLYPHS[ch]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "1":
                    x = x0 + (n * 6 + c) * scale
                    y = y0 + (6 - r) * scale
                    img.fill(x + 3, y - 3, x + scale + 3, y + scale - 3, (20, 24, 32, 200))
                    img.fill(x, y, x + scale, y + scale, (235, 203, 139, 255))
    # A gear left of the name.
    cx, cy = x0 - 70, img.height // 2
    for y in range(cy - 60, cy + 61):
        for x in range(cx - 60, cx + 61):
            d = math.hypot(x - cx, y - cy)
            a = math.atan2(y - cy, x - cx)
            outer = 44 + (12 if math.cos(8 * a) > 0.3 else 0)
            if 16 < d <= outer:
                img.put(x, y, (136, 192, 208, 255))
    return img


def main():
    if len(sys.argv) != 2:
        print("usage: makeMenuImages.py <data/menu folder>", file=sys.stderr)
        return 2
    background().save(sys.argv[1] + "/background.png")
    logo().save(sys.argv[1] + "/logo.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
