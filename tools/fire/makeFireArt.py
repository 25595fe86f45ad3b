#!/usr/bin/env python3
"""Writes the pictures of the torches into the data folder given as the only
argument (data):

    python3 tools/fire/makeFireArt.py data

What it writes (one pixel per world unit, y up):
- sprites/object/fixture/torch/basic.png (24 x 56) and basicShort.png
  (24 x 40): an iron wall bracket holding a cup of pitch; the flame sits
  on the cup's rim, the sprite anchor "flameOrigin";
- sprites/object/fixture/torch/receiver.png (24 x 56) and
  receiverShort.png (24 x 40): the same bracket in blued steel with a
  signal socket at its foot, for torches that burn while their signal is on;
- sprites/object/fixture/torch/sender.png (24 x 56), with senderGlow.png
  as its glow layer: a brass bracket with a lamp on its stem that glows
  while the torch burns and sends.
The sprite entries (sizes, origins and the "flameOrigin" anchors) in
sprites.spd are written by hand. The output is committed, so playing needs
no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, lerp_color, vertical_gradient  # noqa: E402

OUTLINE = (28, 24, 26, 255)
PITCH = (40, 26, 18, 255)


def bracket(height, metal_dark, metal_light):
    """The wall plate at the foot, the stem and the cup at the top."""
    image = Image(24, height)
    cup_top = height - 2
    cup_bottom = height - 12
    # Wall plate.
    plate = [(5, 1), (19, 1), (19, 9), (5, 9)]
    image.fill_polygon(plate, vertical_gradient(metal_dark, metal_light, 1, 9))
    image.stroke(plate, 1.0, OUTLINE, closed=True)
    # Stem.
    stem = [(10, 9), (14, 9), (14, cup_bottom), (10, cup_bottom)]
    image.fill_polygon(stem, vertical_gradient(metal_dark, metal_light, 9, cup_bottom))
    image.stroke(stem, 1.0, OUTLINE, closed=True)
    # Cup, wider at the top, with pitch showing at its rim.
    cup = [(6, cup_top), (18, cup_top), (15, cup_bottom), (9, cup_bottom)]
    image.fill_polygon(cup, vertical_gradient(metal_dark, metal_light, cup_bottom, cup_top))
    image.fill_rect(7, cup_top - 2, 17, cup_top, PITCH)
    image.stroke(cup, 1.0, OUTLINE, closed=True)
    return image


def receiver(height):
    image = bracket(height, (38, 52, 78, 255), (92, 118, 160, 255))
    # The signal socket on the wall plate.
    image.fill_circle(12, 5, 2.2, (30, 150, 220, 255))
    image.stroke([(9.5, 5), (14.5, 5)], 0.8, OUTLINE)
    return image


def sender():
    image = bracket(56, (92, 66, 26, 255), (196, 156, 72, 255))
    image.fill_circle(12, 20, 3.2, (70, 60, 40, 255))
    image.outlined_circle(12, 20, 3.2, (70, 60, 40, 255), OUTLINE, 0.9)
    glow = Image(24, 56)
    glow.fill_circle(12, 20, 3.0, (90, 255, 120, 255))
    return image, glow


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeFireArt.py <data folder>")
    folder = os.path.join(sys.argv[1], "sprites", "object", "fixture", "torch")
    os.makedirs(folder, exist_ok=True)
    iron = ((46, 42, 44, 255), (112, 104, 100, 255))
    bracket(56, *iron).save(os.path.join(folder, "basic.png"))
    bracket(40, *iron).save(os.path.join(folder, "basicShort.png"))
    receiver(56).save(os.path.join(folder, "receiver.png"))
    receiver(40).save(os.path.join(folder, "receiverShort.png"))
    body, glow = sender()
    body.save(os.path.join(folder, "sender.png"))
    glow.save(os.path.join(folder, "senderGlow.png"))


if __name__ == "__main__":
    main()
