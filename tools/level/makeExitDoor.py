#!/usr/bin/env python3
"""Writes the exit door picture into the folder given as the only argument
(data/tiles):

    python3 tools/level/makeExitDoor.py data/tiles

exitDoor.png (96 x 160): a lit doorway in a stone frame under a green
"EXIT" sign. A story level places it as a Tile over its finish zone, the
doorway's foot on the floor, so that a player sees where the way out is
from afar; the lit opening and the sign stay readable in a dark level. The
sprite "tileset/exitDoor" has its origin at the picture's lower-left corner
and is drawn at its pixel size, so the whole door is the tile shape
(0,0)-(96,160). The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, lerp_color  # noqa: E402

WIDTH = 96
HEIGHT = 160
FRAME = (112, 104, 96, 255)
FRAME_LIGHT = (150, 142, 130, 255)
FRAME_DARK = (58, 52, 48, 255)
LIGHT_FLOOR = (255, 236, 170, 255)
LIGHT_TOP = (255, 190, 90, 255)
SIGN = (18, 60, 30, 255)
SIGN_EDGE = (40, 110, 60, 255)
LETTER = (120, 255, 150, 255)

# Three by five pixel letters, top row first.
LETTERS = {
    "E": ["###", "#..", "##.", "#..", "###"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
}


def doorway(image):
    # The opening, lit from inside: brightest at the floor.
    for y in range(0, 120):
        color = lerp_color(LIGHT_FLOOR, LIGHT_TOP, y / 119.0)
        image.fill(16, y, 80, y + 1, color)
    # The posts and the lintel, with a lit and a shaded edge.
    image.fill(6, 0, 16, 128, FRAME)
    image.fill(80, 0, 90, 128, FRAME)
    image.fill(6, 120, 90, 130, FRAME)
    image.fill(6, 0, 8, 130, FRAME_LIGHT)
    image.fill(6, 128, 90, 130, FRAME_LIGHT)
    image.fill(88, 0, 90, 128, FRAME_DARK)
    image.fill(14, 0, 16, 120, FRAME_DARK)
    image.fill(16, 118, 80, 120, FRAME_DARK)


def sign(image):
    image.fill(14, 134, 82, 158, SIGN_EDGE)
    image.fill(16, 136, 80, 156, SIGN)
    scale = 3
    letter_width = 3 * scale
    gap = scale
    text = "EXIT"
    total = len(text) * letter_width + (len(text) - 1) * gap
    x0 = (WIDTH - total) // 2
    y_top = 136 + (20 + 5 * scale) // 2
    for index, letter in enumerate(text):
        left = x0 + index * (letter_width + gap)
        for row, pattern in enumerate(LETTERS[letter]):
            for column, mark in enumerate(pattern):
                if mark == "#":
                    x = left + column * scale
                    y = y_top - (row + 1) * scale
                    image.fill(x, y, x + scale, y + scale, LETTER)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeExitDoor.py <output folder>")
    image = Image(WIDTH, HEIGHT)
    doorway(image)
    sign(image)
    image.save(os.path.join(sys.argv[1], "exitDoor.png"))


if __name__ == "__main__":
    main()
