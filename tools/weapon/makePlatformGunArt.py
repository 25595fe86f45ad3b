#!/usr/bin/env python3
"""Writes the platform gun's art into the data folder given as the only
argument (data/):

    python3 tools/weapon/makePlatformGunArt.py data

- sprites/weapon/platformGun/platformFill.png (96 x 12) and
  platformBorder.png (104 x 20): a platform's body and its rim, both white
  (the game tints them with the platform kind's colour), centred on the
  platform's origin as the shape list "weapon/platformGun/platform" is.

The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402

WHITE = (255, 255, 255, 255)


def platform_fill():
    img = Image(96, 12)
    for y in range(12):
        # Brighter along the top edge the player stands on.
        a = 150 + int(90 * y / 11)
        for x in range(96):
            img.put(x, y, (255, 255, 255, a))
    return img


def platform_border():
    img = Image(104, 20)
    # The rim around the 96 x 12 body, 4 pixels out on each side.
    img.stroke([(4, 4), (100, 4), (100, 16), (4, 16)], 2.5, WHITE, closed=True)
    return img


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makePlatformGunArt.py DATA_FOLDER")
    folder = os.path.join(sys.argv[1], "sprites", "weapon", "platformGun")
    os.makedirs(folder, exist_ok=True)
    platform_fill().save(os.path.join(folder, "platformFill.png"))
    platform_border().save(os.path.join(folder, "platformBorder.png"))


if __name__ == "__main__":
    main()
