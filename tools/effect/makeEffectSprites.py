#!/usr/bin/env python3
"""Writes the pictures of the game's particles and of the background light's
render sprite into the sprite folder given as the only argument
(data/sprites):

    python3 tools/effect/makeEffectSprites.py data/sprites

effect/spark/     spark0.png, spark1.png (16 x 6): white streaks along x, the
                  direction a spark flies; the type tints them.
effect/smoke/     smoke0.png .. smoke2.png (64 x 64): soft grey puffs, each a
                  few overlapping blobs; both explosion smokes tint them.
effect/platformDenialGas/
                  gas0.png, gas1.png (48 x 48): thin green-grey wisps.
effect/flameParticle/
                  flame0.png, flame1.png (24 x 32): small upright flames,
                  yellow at the root, orange at the tip.
light/lightRadius.png (128 x 128): a white disc fading to nothing at its
                  edge, drawn additively over a light's radius.

The particle types take every sprite directly in their folder, in name
order, so the names stay inside their folders (nothing named like a folder
or a folder followed by '-' or '.'). The output is committed, so playing
needs no generator.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402


def soft_blobs(size, blobs, color, seed):
    """Blobs (cx, cy, r as fractions of the size) whose alphas add up and
    fall off smoothly to their rims."""
    rng = random.Random(seed)
    img = Image(size, size)
    for y in range(size):
        for x in range(size):
            alpha = 0.0
            for cx, cy, r in blobs:
                d = math.hypot(x + 0.5 - cx * size, y + 0.5 - cy * size) / (r * size)
                if d < 1.0:
                    alpha += (1.0 - d * d) ** 2
            if alpha <= 0:
                continue
            grain = 0.9 + 0.1 * rng.random()
            a = min(1.0, alpha) * grain
            img.put(x, y, (color[0], color[1], color[2], int(round(a * color[3]))))
    return img


def streak(width, height, core):
    """A spark: bright along its middle, fading to both ends and edges."""
    img = Image(width, height)
    for y in range(height):
        for x in range(width):
            u = (x + 0.5) / width * 2.0 - 1.0
            v = (y + 0.5) / height * 2.0 - 1.0
            a = max(0.0, 1.0 - u * u) * max(0.0, 1.0 - v * v * core)
            if a > 0:
                img.put(x, y, (255, 255, 255, int(round(min(1.0, a) * 255))))
    return img


def flame(width, height, lean):
    """A teardrop flame: round at the root, pointed at the tip."""
    img = Image(width, height)
    root = (255, 236, 140, 255)
    tip = (255, 120, 30, 255)
    for y in range(height):
        for x in range(width):
            t = (y + 0.5) / height
            # A round root up to 0.3 of the height, then narrowing to the tip.
            shape = math.sqrt(t / 0.3) if t < 0.3 else max(0.0, 1.0 - (t - 0.3) / 0.7) ** 0.8
            half = 0.45 * width * shape
            centre = width / 2.0 + lean * t * t * width
            d = abs(x + 0.5 - centre) / half if half > 0 else 2.0
            if d >= 1.0:
                continue
            a = (1.0 - d * d) * min(1.0, (1.0 - t) * 3.0)
            colour = tuple(int(round(root[i] + (tip[i] - root[i]) * t)) for i in range(3))
            img.put(x, y, colour + (int(round(min(1.0, a) * 255)),))
    return img


def light_disc(size):
    img = Image(size, size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0)
            if d < 1.0:
                img.put(x, y, (255, 255, 255, int(round((1.0 - d) ** 2 * 255))))
    return img


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    root = sys.argv[1]

    def save(image, *parts):
        path = os.path.join(root, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        image.save(path)

    save(streak(16, 6, 1.0), "effect", "spark", "spark0.png")
    save(streak(16, 6, 2.0), "effect", "spark", "spark1.png")
    smoke = [
        [(0.5, 0.5, 0.42), (0.35, 0.4, 0.25), (0.62, 0.6, 0.28)],
        [(0.5, 0.5, 0.38), (0.65, 0.42, 0.3), (0.38, 0.62, 0.26)],
        [(0.45, 0.52, 0.36), (0.6, 0.55, 0.34), (0.5, 0.35, 0.22)],
    ]
    for i, blobs in enumerate(smoke):
        save(soft_blobs(64, blobs, (230, 230, 230, 200), i), "effect", "smoke", "smoke%d.png" % i)
    gas = [
        [(0.5, 0.5, 0.4), (0.32, 0.45, 0.22), (0.66, 0.58, 0.24)],
        [(0.5, 0.5, 0.36), (0.4, 0.66, 0.24), (0.64, 0.38, 0.22)],
    ]
    for i, blobs in enumerate(gas):
        save(soft_blobs(48, blobs, (150, 190, 140, 110), 10 + i), "effect", "platformDenialGas", "gas%d.png" % i)
    save(flame(24, 32, 0.0), "effect", "flameParticle", "flame0.png")
    save(flame(24, 32, 0.12), "effect", "flameParticle", "flame1.png")
    save(light_disc(128), "light", "lightRadius.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
