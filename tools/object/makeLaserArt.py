#!/usr/bin/env python3
"""Writes the pictures of the laser fixtures, the polarity nodes and the
energy gate's bands into the data folder given as the only argument:

    python3 tools/object/makeLaserArt.py data

What it writes (one pixel per world unit, drawn about the sprite's centre):
- sprites/object/fixture/laser/emitterCyan.png, emitterGreen.png,
  emitterBlue.png (48 x 24): a housing facing right with a lens of the
  beam's colour at its nose; the beam leaves at the right edge's middle
  (the sprite anchor "emitOrigin" (1, 0.5) in sprites.spd);
- sprites/object/fixture/laser/redirectorOff.png, redirectorOn.png
  (32 x 32): a round mount with a prism facing right, dark and lit; the
  game tints the lit one in the beam's colour;
- sprites/object/fixture/laser/detectorOff.png, detectorOn.png (32 x 32):
  a square receiver with a lens, dark and lit; tinted in the accepted
  colour;
- sprites/object/fixture/laser/filter.png (8 x 48): a pane in a frame,
  tinted by the game in the filter's colour;
- sprites/object/fixture/polarityNode/blue.png, red.png, both.png and their
  glow layers blueActive.png, redActive.png, bothActive.png (24 x 24);
- sprites/object/energyGate/back.png and front.png (16 x 32): the gate's
  bands, repeated along its edges (across the band is x, along it y);
- sprites/object/energyGate/confiscateBack.png and confiscateFront.png
  (16 x 32): the same bands in amber, for the gate that takes weapons.
The entries naming them in sprites.spd are written by hand. The output is
committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, lerp_color, vertical_gradient  # noqa: E402

OUTLINE = (30, 30, 38, 255)
METAL = (120, 126, 140, 255)
METAL_DARK = (72, 76, 90, 255)
WHITE = (255, 255, 255, 255)


def emitter(lens):
    image = Image(48, 24)
    body = [(2, 4), (36, 4), (44, 8), (44, 16), (36, 20), (2, 20)]
    image.fill_polygon(body, vertical_gradient(METAL_DARK, METAL, 4, 20))
    image.fill_rect(6, 10, 30, 14, METAL_DARK)
    image.stroke(body, 1.4, OUTLINE, closed=True)
    image.outlined_circle(44, 12, 3.5, lens, OUTLINE, 1.0)
    image.fill_circle(43, 13, 1.2, lerp_color(lens, WHITE, 0.6))
    return image


def redirector(lit):
    image = Image(32, 32)
    image.outlined_circle(16, 16, 13, METAL_DARK, OUTLINE, 1.5)
    glass = (236, 240, 255, 255) if lit else (96, 104, 124, 255)
    prism = [(9, 8), (25, 16), (9, 24)]
    image.outlined_polygon(prism, glass, OUTLINE, 1.2)
    if lit:
        image.fill_circle(15, 16, 3.0, WHITE)
    return image


def detector(lit):
    image = Image(32, 32)
    frame = [(3, 3), (29, 3), (29, 29), (3, 29)]
    image.outlined_polygon(frame, METAL_DARK, OUTLINE, 1.5)
    glass = (240, 244, 255, 255) if lit else (86, 92, 110, 255)
    image.outlined_circle(16, 16, 8, glass, OUTLINE, 1.2)
    if lit:
        image.fill_circle(16, 16, 4, WHITE)
    return image


def pane():
    image = Image(8, 48)
    image.fill_rect(1, 1, 7, 47, (230, 236, 255, 150))
    image.stroke([(1, 1), (7, 1), (7, 47), (1, 47)], 1.2, OUTLINE, closed=True)
    image.stroke([(3, 6), (3, 40)], 1.0, (255, 255, 255, 200))
    return image


def node(colours, active):
    image = Image(24, 24)
    if active:
        for i in range(10):
            r = 11.5 * (1 - i / 10)
            image.fill_circle(12, 12, r, lerp_color((255, 255, 255, 0), (255, 255, 255, 120), i / 9))
        return image
    image.outlined_circle(12, 12, 10, METAL_DARK, OUTLINE, 1.4)
    if len(colours) == 1:
        image.fill_circle(12, 12, 6, colours[0])
    else:
        image.fill_polygon([(12 + 6 * math.cos(a), 12 + 6 * math.sin(a)) for a in
                            [math.pi / 2 + k * math.pi / 16 for k in range(17)]], colours[0])
        image.fill_polygon([(12 + 6 * math.cos(a), 12 + 6 * math.sin(a)) for a in
                            [-math.pi / 2 + k * math.pi / 16 for k in range(17)]], colours[1])
    return image


def band(core, edge):
    # Brightest along the middle, fading out to both sides, with streaks
    # along the band that show the scrolling.
    image = Image(16, 32)
    for y in range(32):
        streak = 0.75 + 0.25 * math.sin(2 * math.pi * y / 32) * math.sin(2 * math.pi * 3 * y / 32)
        for x in range(16):
            across = abs(x + 0.5 - 8) / 8
            colour = lerp_color(core, edge, across)
            alpha = int(colour[3] * (1 - across ** 2) * streak)
            image.put(x, y, (colour[0], colour[1], colour[2], max(0, min(255, alpha))))
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeLaserArt.py <data folder>")
    root = sys.argv[1]
    laser = os.path.join(root, "sprites", "object", "fixture", "laser")
    nodes = os.path.join(root, "sprites", "object", "fixture", "polarityNode")
    gate = os.path.join(root, "sprites", "object", "energyGate")
    for folder in (laser, nodes, gate):
        os.makedirs(folder, exist_ok=True)
    lenses = {"Cyan": (64, 240, 255, 255), "Green": (80, 255, 96, 255), "Blue": (64, 112, 255, 255)}
    for name, lens in lenses.items():
        emitter(lens).save(os.path.join(laser, "emitter" + name + ".png"))
    redirector(False).save(os.path.join(laser, "redirectorOff.png"))
    redirector(True).save(os.path.join(laser, "redirectorOn.png"))
    detector(False).save(os.path.join(laser, "detectorOff.png"))
    detector(True).save(os.path.join(laser, "detectorOn.png"))
    pane().save(os.path.join(laser, "filter.png"))
    blue = (70, 120, 255, 255)
    red = (255, 70, 60, 255)
    for name, colours in (("blue", [blue]), ("red", [red]), ("both", [blue, red])):
        node(colours, False).save(os.path.join(nodes, name + ".png"))
        node(colours, True).save(os.path.join(nodes, name + "Active.png"))
    band((120, 200, 255, 200), (40, 80, 220, 60)).save(os.path.join(gate, "back.png"))
    band((230, 250, 255, 255), (90, 180, 255, 120)).save(os.path.join(gate, "front.png"))
    band((255, 190, 90, 200), (220, 110, 30, 60)).save(os.path.join(gate, "confiscateBack.png"))
    band((255, 245, 210, 255), (255, 170, 60, 120)).save(os.path.join(gate, "confiscateFront.png"))


if __name__ == "__main__":
    main()
