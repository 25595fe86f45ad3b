#!/usr/bin/env python3
"""Writes the pictures of the things that blow up and what they break into
the data folder given as the only argument (data):

    python3 tools/explosive/makeExplosiveArt.py data

What it writes (one pixel per world unit, drawn about the sprite's centre):
- sprites/object/fixture/brickWall/wall.png (64 x 160): two columns of ten
  bricks, 32 x 16 each, whose centres are the "brickOrigin" shapes of the
  shape list "object/fixture/brickWall/wall";
- sprites/object/fixture/brickWall/brick.png (32 x 16): one loose brick;
- sprites/object/fixture/stoneBlock.png (64 x 64): a block nothing breaks;
- sprites/object/prop/utility/fuseBomb.png and fuseBombGlow.png (32 x 40):
  a round bomb with a fuse stub, and the glow that flashes while it burns;
- sprites/object/prop/utility/impactBomb.png and impactBombGlow.png
  (32 x 32), impactBombEdgeOff.png and impactBombEdgeOn.png (32 x 32): the
  striped bomb, its glow, and the rim that lights up when it is struck;
- sprites/object/prop/utility/lantern.png (24 x 32): a lantern cage;
- sprites/object/spawnPipe/pipe.png (64 x 64): a pipe coming down from the
  ceiling with a round plate on its side where the bomb symbol sits;
  fuseBombSymbol.png and impactBombSymbol.png (20 x 20), dark, and their
  glows, which light them while the pipe is awake;
- sprites/signal/switch/holdable/<kind><Solid|Hollow><Off|On>.png (36 x 36): the
  carryable impact and zap switches, solid with a window for the symbol or
  hollow without.
The entries naming them in sprites.spd are written by hand. The output is
committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, circle_points, lerp_color, vertical_gradient  # noqa: E402

OUTLINE = (34, 28, 30, 255)
MORTAR = (150, 140, 128, 255)


def brick_face(image, x0, y0, x1, y1, shade):
    base = lerp_color((150, 62, 44, 255), (188, 90, 60, 255), shade)
    image.fill_rect(x0, y0, x1, y1, vertical_gradient(lerp_color(base, OUTLINE, 0.25), base, y0, y1))
    image.fill_rect(x0, y1 - 2, x1, y1, lerp_color(base, (240, 200, 170, 255), 0.3))
    # A few pits so that the bricks do not look painted.
    for k in range(3):
        px = x0 + 4 + ((k * 11 + int(shade * 17)) % max(1, int(x1 - x0 - 8)))
        py = y0 + 4 + (k * 5) % max(1, int(y1 - y0 - 7))
        image.fill_circle(px, py, 0.9, lerp_color(base, OUTLINE, 0.5))


def wall():
    image = Image(64, 160, MORTAR)
    for row in range(10):
        for col in range(2):
            shade = ((row * 7 + col * 3) % 5) / 4.0
            brick_face(image, col * 32 + 1, row * 16 + 1, col * 32 + 31, row * 16 + 15, shade)
    image.stroke([(0.5, 0.5), (63.5, 0.5), (63.5, 159.5), (0.5, 159.5)], 1.0, OUTLINE, closed=True)
    return image


def brick():
    image = Image(32, 16)
    brick_face(image, 1, 1, 31, 15, 0.5)
    image.stroke([(1, 1), (31, 1), (31, 15), (1, 15)], 1.0, OUTLINE, closed=True)
    return image


def stone_block():
    image = Image(64, 64)
    image.fill_rect(0, 0, 64, 64, vertical_gradient((88, 92, 102, 255), (132, 138, 150, 255), 0, 64))
    for points in ([(0, 22), (30, 26), (64, 20)], [(24, 26), (20, 64)], [(40, 22), (46, 0)]):
        image.stroke(points, 1.4, (70, 72, 82, 255))
    image.stroke([(0.5, 0.5), (63.5, 0.5), (63.5, 63.5), (0.5, 63.5)], 1.2, OUTLINE, closed=True)
    return image


def fuse_bomb(glow):
    image = Image(32, 40)
    cx, cy, r = 16, 15, 13
    if glow:
        for i in range(10):
            image.fill_circle(cx, cy, r - i * 1.1, (255, 120 + i * 12, 40, 60 + i * 19))
        return image
    image.fill_rect(12, 27, 20, 32, (80, 80, 90, 255))
    image.stroke([(12, 27), (20, 27), (20, 32), (12, 32)], 1.0, OUTLINE, closed=True)
    image.stroke([(16, 32), (17, 35), (15, 38)], 1.6, (200, 170, 110, 255))
    image.outlined_circle(cx, cy, r, (46, 46, 58, 255), OUTLINE, 1.4)
    image.fill_circle(cx - 4, cy + 4, 3.5, (110, 110, 130, 255))
    return image


def impact_bomb(layer):
    image = Image(32, 32)
    cx = cy = 16
    if layer == "glow":
        for i in range(10):
            image.fill_circle(cx, cy, 11 - i, (255, 230 - i * 10, 80, 60 + i * 19))
        return image
    if layer in ("edgeOff", "edgeOn"):
        ring = circle_points(cx, cy, 14, 48)
        colour = (90, 96, 110, 255) if layer == "edgeOff" else (255, 214, 60, 255)
        image.stroke(ring, 3.4, OUTLINE, closed=True)
        image.stroke(ring, 2.2, colour, closed=True)
        return image
    image.fill_circle(cx, cy, 13, (60, 62, 74, 255))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        image.stroke([(cx + 5 * math.cos(a), cy + 5 * math.sin(a)), (cx + 12 * math.cos(a), cy + 12 * math.sin(a))],
                     3.0, (210, 180, 40, 255))
    image.fill_circle(cx, cy, 4.5, (140, 140, 160, 255))
    return image


def lantern():
    image = Image(24, 32)
    image.fill_rect(5, 4, 19, 24, (255, 236, 170, 90))
    for x in (5, 12, 19):
        image.stroke([(x, 3), (x, 25)], 1.6, (70, 60, 50, 255))
    image.fill_rect(3, 1, 21, 5, (90, 76, 60, 255))
    image.fill_rect(3, 23, 21, 27, (90, 76, 60, 255))
    image.stroke(circle_points(12, 28.5, 3, 16), 1.4, (70, 60, 50, 255), closed=True)
    return image


def pipe():
    image = Image(64, 64)
    metal_dark, metal_light = (70, 88, 84, 255), (130, 160, 150, 255)
    # The pipe rises from the mouth at the bottom to the top edge.
    image.fill_rect(14, 0, 50, 64, metal_dark)
    image.fill_rect(18, 0, 30, 64, metal_light)
    image.fill_rect(10, 0, 54, 8, lerp_color(metal_dark, OUTLINE, 0.3))
    image.stroke([(10, 0.5), (54, 0.5), (54, 8), (50, 8), (50, 64), (14, 64), (14, 8), (10, 8)], 1.2,
                 OUTLINE, closed=True)
    # The plate the symbol sits on (its centre is the anchor "symbolOrigin").
    image.outlined_circle(32, 36, 12, (48, 52, 60, 255), OUTLINE, 1.4)
    return image


def symbol(kind, glow):
    image = Image(20, 20)
    colour = (255, 150, 60, 255) if kind == "fuse" else (255, 214, 60, 255)
    if glow:
        image.fill_circle(10, 10, 8, colour)
        return image
    # Dark in itself: the glow shows whether the pipe is awake, at a quarter
    # while it rests and in full while it makes bombs.
    colour = lerp_color(colour, OUTLINE, 0.85)
    image.fill_circle(10, 9, 6, colour)
    if kind == "fuse":
        image.stroke([(10, 15), (12, 18)], 1.4, colour)
    else:
        image.stroke(circle_points(10, 9, 8, 24), 1.2, colour, closed=True)
    return image


def switch_holdable(kind, hollow, on):
    image = Image(36, 36)
    body = (96, 100, 116, 255) if kind == "impact" else (70, 104, 130, 255)
    light = (250, 210, 70, 255) if kind == "impact" else (110, 220, 255, 255)
    frame = lerp_color(body, light, 0.7) if on else body
    square = [(2, 2), (34, 2), (34, 34), (2, 34)]
    if hollow:
        image.stroke(square, 5.0, OUTLINE, closed=True)
        image.stroke(square, 3.2, frame, closed=True)
        image.stroke([(10, 10), (26, 10), (26, 26), (10, 26)], 1.6, frame, closed=True)
    else:
        image.outlined_polygon(square, frame, OUTLINE, 1.4)
        # The window the symbol shows through.
        image.fill_rect(7, 7, 29, 29, (30, 32, 40, 255))
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeExplosiveArt.py <data folder>")
    sprites = os.path.join(sys.argv[1], "sprites")

    def save(image, *path):
        target = os.path.join(sprites, *path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        image.save(target)

    save(wall(), "object", "fixture", "brickWall", "wall.png")
    save(brick(), "object", "fixture", "brickWall", "brick.png")
    save(stone_block(), "object", "fixture", "stoneBlock.png")
    save(fuse_bomb(False), "object", "prop", "utility", "fuseBomb.png")
    save(fuse_bomb(True), "object", "prop", "utility", "fuseBombGlow.png")
    save(impact_bomb("body"), "object", "prop", "utility", "impactBomb.png")
    save(impact_bomb("glow"), "object", "prop", "utility", "impactBombGlow.png")
    save(impact_bomb("edgeOff"), "object", "prop", "utility", "impactBombEdgeOff.png")
    save(impact_bomb("edgeOn"), "object", "prop", "utility", "impactBombEdgeOn.png")
    save(lantern(), "object", "prop", "utility", "lantern.png")
    save(pipe(), "object", "spawnPipe", "pipe.png")
    for kind in ("fuse", "impact"):
        save(symbol(kind, False), "object", "spawnPipe", kind + "BombSymbol.png")
        save(symbol(kind, True), "object", "spawnPipe", kind + "BombSymbolGlow.png")
    for kind in ("impact", "zap"):
        for hollow in (False, True):
            for on in (False, True):
                name = kind + ("Hollow" if hollow else "Solid") + ("On" if on else "Off") + ".png"
                save(switch_holdable(kind, hollow, on), "signal", "switch", "holdable", name)


if __name__ == "__main__":
    main()
