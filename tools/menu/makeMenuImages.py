#!/usr/bin/env python3
"""Writes the title screen pictures into the folder given as the only argument
(data/menu):

    python3 tools/menu/makeMenuImages.py data/menu

background.png (1920 x 1440, the shape of the default window): a night sky
over a clock tower with one floor for each story floor (FLOORS, as many as
"level/storyFloorPaths" in data/level/paths.par lists), the ground floor
being the first, each numbered beside the tower so that the level select
page, which lights the floors over this picture, reads as a choice of floor.
The floor select shapes in shapes.shd are given in this picture's pixels
(origin at the lower left) and follow TOWER_LEFT, TOWER_RIGHT, GROUND,
FLOOR_HEIGHT and FLOORS below: change them together. The tower with its
clock stays below 0.66 of the picture's height, where the title page puts
its title (TitleScreenPageHandler). The clock's housing on
the roof is a shade apart from the floors, so that a test can tell the two.
logo.png (1024 x 256): the game's name in block letters with a gear.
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
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '8': ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    '9': ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}

# The tower and its ground floor, in picture pixels with y measured upwards.
TOWER_LEFT, TOWER_RIGHT = 1240, 1640
GROUND = 120
FLOOR_HEIGHT = 60
FLOORS = 10

TOWER_WALL = (46, 52, 64, 255)
LEDGE = (67, 76, 94, 255)
WINDOW_LIT = (235, 203, 139, 255)
WINDOW_DARK = (59, 66, 82, 255)
CLOCK_HOUSING = (40, 45, 58, 255)
FLOOR_NUMBER = (190, 198, 214, 255)
# The floor numbers: block digits this many pixels a dot, their right edge
# this far left of the tower.
NUMBER_SCALE = 4
NUMBER_GAP = 32


def block_text(img, text, x0, y0, scale, colour, shadow=None):
    """Block letters of GLYPHS with their lower left corner at (x0, y0); with
    a shadow (dx, dy, colour) each dot casts one, drawn before the dot."""
    for n, ch in enumerate(text):
        for r, row in enumerate(GLYPHS[ch]):
            for c, bit in enumerate(row):
                if bit == "1":
                    x = x0 + (n * 6 + c) * scale
                    y = y0 + (6 - r) * scale
                    if shadow:
                        dx, dy, dark = shadow
                        img.fill(x + dx, y + dy, x + scale + dx, y + scale + dy, dark)
                    img.fill(x, y, x + scale, y + scale, colour)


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
    img.fill(TOWER_LEFT, GROUND, TOWER_RIGHT, top, TOWER_WALL)
    for f in range(FLOORS + 1):
        y = GROUND + f * FLOOR_HEIGHT
        img.fill(TOWER_LEFT - 12, y - 6, TOWER_RIGHT + 12, y + 6, LEDGE)
    for f in range(FLOORS):
        for w in range(4):
            x = TOWER_LEFT + 40 + w * 90
            y = GROUND + f * FLOOR_HEIGHT + 15
            img.fill(x, y, x + 50, y + 30, WINDOW_LIT if f == 0 else WINDOW_DARK)
        # The floor's number, counted from 1 at the ground, level with it.
        label = str(f + 1)
        width = (len(label) * 6 - 1) * NUMBER_SCALE
        block_text(img, label, TOWER_LEFT - NUMBER_GAP - width,
                   GROUND + f * FLOOR_HEIGHT + (FLOOR_HEIGHT - 7 * NUMBER_SCALE) // 2, NUMBER_SCALE, FLOOR_NUMBER)
    # The clock face on the roof.
    cx, cy, r = (TOWER_LEFT + TOWER_RIGHT) // 2, top + 110, 90
    img.fill(cx - 130, top + 6, cx + 130, top + 220, CLOCK_HOUSING)
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                img.put(x, y, (216, 222, 233, 255) if d < r - 8 else (94, 129, 172, 255))
    for angle, length in ((math.radians(60), 70), (math.radians(-30), 50)):
        for s in range(length):
            x = int(cx + s * math.cos(angle))
            y = int(cy + s * math.sin(angle))
            img.fill(x - 3, y - 3, x + 3, y + 3, TOWER_WALL)
    return img


def logo():
    img = Image(1024, 256)
    text = "CLOCKWORK FLOORS"
    scale = 8
    width = len(text) * 6 * scale
    x0 = (img.width - width) // 2 + 40
    y0 = (img.height - 7 * scale) // 2
    block_text(img, text, x0, y0, scale, (235, 203, 139, 255), shadow=(3, -3, (20, 24, 32, 200)))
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
