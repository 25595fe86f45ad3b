#!/usr/bin/env python3
"""Draws the player's figure as makePlayerFigure.py builds it, to look at
the poses and animations without starting the game:

    python3 tools/player/previewPlayerFigure.py out.png [--left] [--weapon] [--scale=N] [name ...]

Each cell shows one pose, or one key of an animation, on a ground line at the
soles' height; names (as in the tables, e.g. "player/run/forward") choose
what is drawn, all poses and every other key of each animation by default.
Upper-body poses stand on "player/stand/default". --left draws the figure
facing left (mirrored, as the game does), --weapon hangs a plain bar on the
weapon nodes as a stand-in weapon, --scale sets the preview pixels per world
unit (3 by default). The cells are listed on standard output.
The pose composition here is a plain sketch of the game's (no blends, no
procedural aiming); the game itself is the reference.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import makePlayerFigure as fig  # noqa: E402
from raster import Image  # noqa: E402

SCALE = 3.0  # preview pixels per world unit
CELL_W, CELL_H = 80, 76  # world units
COLUMNS = 8
GROUND = (70, 76, 92, 255)
BACKGROUND = (20, 24, 32, 255)


def compose(nodes, facing_left):
    """World position, rotation and mirror of every node, root at (0, 0)."""
    gx = -1.0 if facing_left else 1.0
    world = {}
    for name, parent, _, _ in fig.SKELETON:
        node = nodes[name]
        if not parent:
            world[name] = ((0.0, 0.0), node.rotation)
            continue
        (px, py), prot = world[parent]
        r = math.radians(prot)
        tx, ty = node.translation
        world[name] = ((px + gx * (tx * math.cos(r) - ty * math.sin(r)), py + tx * math.sin(r) + ty * math.cos(r)),
                       prot + node.rotation)
    return world, gx


def draw_canvas(img, canvas, pos, rot, gx, view):
    vx, vy = view
    s = fig.PIXELS_PER_UNIT
    ox, oy = canvas.origin()
    w, h = canvas.width, canvas.height
    cos, sin = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    p = SCALE
    a, b = p * gx * cos / s, -p * gx * sin / s
    c, d = p * sin / s, p * cos / s
    e = p * (pos[0] - vx) + p * gx * (-cos * ox * w + sin * oy * h)
    f = p * (pos[1] - vy) + p * (-sin * ox * w - cos * oy * h)
    img.draw_image(canvas.image, (a, b, c, d, e, f))


def stand_in_weapon(length):
    c = fig.Canvas(-1.0, -1.6, length, 1.6, margin=0.5)
    c.outlined([([(-1.0, -1.4), (length, -0.8), (length, 0.8), (-1.0, 1.4)], (120, 126, 140, 255))], 0.6)
    return c


def draw_figure(img, nodes, sprites, view, facing_left, weapon):
    world, gx = compose(nodes, facing_left)
    order = sorted(fig.SKELETON, key=lambda entry: -fig.DEPTH[entry[0]])
    for name, _, _, _ in order:
        node = nodes[name]
        if not node.enabled:
            continue
        pos, rot = world[name]
        if weapon and name in ("weapon", "weaponBack"):
            draw_canvas(img, stand_in_weapon(16.0), pos, rot, gx, view)
            continue
        canvas = sprites.get(node.slot or name)
        if canvas:
            draw_canvas(img, canvas, pos, rot, gx, view)
    return world


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        sys.exit("usage: previewPlayerFigure.py out.png [--left] [--weapon] [name ...]")
    out, wanted = args[0], set(args[1:])
    facing_left = "--left" in sys.argv
    weapon = "--weapon" in sys.argv
    global SCALE
    for a in sys.argv[1:]:
        if a.startswith("--scale="):
            SCALE = float(a.split("=", 1)[1])

    sprites = {}
    for name, _, canvas, _ in fig.make_sprites():
        sprites[name.split("/")[-1]] = canvas
    poses = fig.make_poses()
    stand = poses[0][1]
    cells = []
    for name, nodes, _ in poses:
        if wanted and name not in wanted:
            continue
        merged = dict(fig.default_nodes())
        if "pelvis" not in nodes:
            merged.update(stand)
        merged.update(nodes)
        cells.append((name, merged))
    for name, _, _, _, frames in fig.make_animations():
        if wanted and name not in wanted:
            continue
        keys = frames if wanted or len(frames) <= 3 else frames[:-1][::2]
        for frame, nodes in keys:
            merged = dict(fig.default_nodes())
            if "pelvis" not in nodes:
                merged.update(stand)
            merged.update(nodes)
            cells.append(("%s @%d" % (name, frame), merged))

    columns = min(COLUMNS, len(cells))
    rows = (len(cells) + columns - 1) // columns
    cw, ch = int(CELL_W * SCALE), int(CELL_H * SCALE)
    img = Image(cw * columns, ch * rows, BACKGROUND)
    for i, (name, nodes) in enumerate(cells):
        col, row = i % columns, rows - 1 - i // columns
        # The root sits in the cell's middle, 38 units above its bottom.
        view = (-col * CELL_W - CELL_W / 2.0, -row * CELL_H - 38.0)
        ground_y = int((fig.SOLE_Y - view[1]) * SCALE)
        img.fill(col * cw + 4, ground_y - 2, (col + 1) * cw - 4, ground_y, GROUND)
        draw_figure(img, nodes, sprites, view, facing_left, weapon)
        print("%2d %s" % (i, name))
    img.save(out)


if __name__ == "__main__":
    main()
