#!/usr/bin/env python3
"""Writes the reticules the HUD draws at the player's aim into the data
folder given as the only argument (data):

    python3 tools/player/makeReticules.py data

- sprites/player/reticule/default.png (32 x 32): a thin white ring with
  four ticks, drawn while no weapon says otherwise;
- sprites/player/reticule/zapper.png (32 x 32): a pale blue ring broken
  into four arcs around a dot, drawn while the zapper is aimed or zaps;
- sprites/player/reticule/grappleGun.png (32 x 32): three claw prongs
  closing on a small ring, drawn while the grapple gun is aimed;
- sprites/player/reticule/polarityBeam.png (32 x 32): two half rings, one
  blue and one red, around a dot, drawn while the polarity beam is aimed.
They are the sprites "reticule/default", "reticule/zapper",
"reticule/grappleGun" and "reticule/polarityBeam" of sprites.spd (entries written by hand), centred on the aim point. The
output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, circle_points  # noqa: E402

SHADOW = (0, 0, 0, 140)


def default():
    image = Image(32, 32)
    ring = circle_points(16, 16, 9, 48)
    image.stroke(ring, 3.0, SHADOW, closed=True)
    image.stroke(ring, 1.4, (255, 255, 255, 235), closed=True)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        tick = [(16 + dx * 11, 16 + dy * 11), (16 + dx * 15, 16 + dy * 15)]
        image.stroke(tick, 3.0, SHADOW)
        image.stroke(tick, 1.4, (255, 255, 255, 235))
    return image


def zapper():
    image = Image(32, 32)
    colour = (150, 220, 255, 240)
    for k in range(4):
        start = math.radians(k * 90 + 15)
        arc = [(16 + 11 * math.cos(start + t * math.radians(60) / 10),
                16 + 11 * math.sin(start + t * math.radians(60) / 10)) for t in range(11)]
        image.stroke(arc, 3.4, SHADOW)
        image.stroke(arc, 1.8, colour)
    image.fill_circle(16, 16, 2.4, SHADOW)
    image.fill_circle(16, 16, 1.5, colour)
    return image


def grapple_gun():
    image = Image(32, 32)
    colour = (235, 235, 220, 240)
    ring = circle_points(16, 16, 4, 24)
    image.stroke(ring, 3.0, SHADOW, closed=True)
    image.stroke(ring, 1.4, colour, closed=True)
    for k in range(3):
        a = math.radians(90 + k * 120)
        c, s = math.cos(a), math.sin(a)
        # A prong bent toward the centre, like the claw's blades.
        prong = [(16 + 14 * c, 16 + 14 * s), (16 + 10 * c - 2.5 * s, 16 + 10 * s + 2.5 * c),
                 (16 + 7 * c, 16 + 7 * s)]
        image.stroke(prong, 3.4, SHADOW)
        image.stroke(prong, 1.8, colour)
    return image


def polarity_beam():
    image = Image(32, 32)
    halves = (((77, 148, 255, 240), 90), ((255, 62, 87, 240), 270))
    for colour, start in halves:
        arc = [(16 + 11 * math.cos(math.radians(start + 20 + t * 14)),
                16 + 11 * math.sin(math.radians(start + 20 + t * 14))) for t in range(11)]
        image.stroke(arc, 3.6, SHADOW)
        image.stroke(arc, 2.0, colour)
    image.fill_circle(16, 16, 2.4, SHADOW)
    image.fill_circle(16, 16, 1.5, (255, 255, 255, 240))
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeReticules.py <data folder>")
    folder = os.path.join(sys.argv[1], "sprites", "player", "reticule")
    os.makedirs(folder, exist_ok=True)
    default().save(os.path.join(folder, "default.png"))
    zapper().save(os.path.join(folder, "zapper.png"))
    grapple_gun().save(os.path.join(folder, "grappleGun.png"))
    polarity_beam().save(os.path.join(folder, "polarityBeam.png"))


if __name__ == "__main__":
    main()
