#!/usr/bin/env python3
"""Writes the pictures and sounds of the fixed switches into the data folder
given as the only argument (data):

    python3 tools/signal/makeSwitchArt.py data

sprites/signal/switch/ (bases 48 x 48, symbols 32 x 32):
- actBaseOff.png, actBaseOn.png: the wall plate of an activator switch, a
  steel plate with a lever slot whose rim lights green when on;
- zapBaseOff.png, zapBaseOn.png: the receptor of a zapper switch, a coil ring
  around a lens that glows cyan when on;
- impactBaseOff.png, impactBaseOn.png: the strike plate of an impact switch,
  a bolted target whose ring glows amber when on;
- <act|zap|impact><Toggle|Perm|Button><Off|On>.png: the symbols on top, by
  switch type: two opposed arrows (toggle), a latch bar (permanent), a round
  push cap (button); dull when off, in the kind's colour when on.
sound/switch/: activatorOff.wav, activatorOn.wav (a lever clack, lower when
turned off), impactOff.wav, impactOn.wav (a struck plate ringing down or
up).

The sprite, path-array, path-map and sound entries naming them are written
by hand in sprites.spd, level/paths.par, pathMaps.pma and sound/sounds.snd.
The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, circle_points  # noqa: E402
from synth import decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402

BASE = 48
SYMBOL = 32

STEEL = (70, 76, 88, 255)
STEEL_DARK = (38, 42, 50, 255)
DULL = (96, 102, 112, 255)
# The colour each kind lights in: activator, zapper, impact.
KIND_COLOURS = {
    "act": (90, 230, 120),
    "zap": (80, 210, 245),
    "impact": (245, 170, 60),
}


def glow_ring(img, cx, cy, r, colour, on):
    if on:
        for extra, alpha in ((3.0, 50), (2.0, 110)):
            img.stroke(circle_points(cx, cy, r), 2.0 + 2 * extra, colour + (alpha,), closed=True)
        img.stroke(circle_points(cx, cy, r), 2.5, colour + (255,), closed=True)
    else:
        img.stroke(circle_points(cx, cy, r), 2.5, DULL, closed=True)


def act_base(on):
    img = Image(BASE, BASE)
    plate = [(6, 4), (42, 4), (44, 6), (44, 42), (42, 44), (6, 44), (4, 42), (4, 6)]
    img.outlined_polygon(plate, STEEL, STEEL_DARK, 2.0)
    rim = KIND_COLOURS["act"] + (255,) if on else DULL
    img.stroke(plate, 1.5, rim, closed=True)
    # The lever slot, with the lever up when on and down when off.
    img.fill_rect(21, 10, 27, 38, STEEL_DARK)
    lever_y = 32 if on else 16
    img.fill_rect(17, lever_y - 3, 31, lever_y + 3, (150, 156, 168, 255))
    for x, y in ((9, 9), (39, 9), (9, 39), (39, 39)):
        img.fill_circle(x, y, 1.6, STEEL_DARK)
    return img


def zap_base(on):
    img = Image(BASE, BASE)
    c = BASE / 2.0
    img.outlined_circle(c, c, 20, STEEL, STEEL_DARK, 2.0)
    # The coil: short teeth around the rim.
    for i in range(12):
        a = 2 * math.pi * i / 12
        x0, y0 = c + 15 * math.cos(a), c + 15 * math.sin(a)
        x1, y1 = c + 19 * math.cos(a), c + 19 * math.sin(a)
        img.stroke([(x0, y0), (x1, y1)], 2.0, STEEL_DARK)
    lens = KIND_COLOURS["zap"] + (255,) if on else (52, 60, 72, 255)
    img.fill_circle(c, c, 12, lens)
    glow_ring(img, c, c, 13, KIND_COLOURS["zap"], on)
    return img


def impact_base(on):
    img = Image(BASE, BASE)
    c = BASE / 2.0
    img.outlined_circle(c, c, 21, STEEL, STEEL_DARK, 2.0)
    for i in range(6):
        a = 2 * math.pi * i / 6 + math.pi / 6
        img.fill_circle(c + 17 * math.cos(a), c + 17 * math.sin(a), 1.8, STEEL_DARK)
    img.fill_circle(c, c, 13, (58, 62, 72, 255))
    glow_ring(img, c, c, 12, KIND_COLOURS["impact"], on)
    return img


def symbol(kind, switch_type, on):
    img = Image(SYMBOL, SYMBOL)
    colour = KIND_COLOURS[kind] + (255,) if on else DULL
    c = SYMBOL / 2.0
    if switch_type == "Toggle":
        # Two arrows pointing apart, up and down.
        img.fill_polygon([(c - 6, c + 2), (c + 6, c + 2), (c, c + 10)], colour)
        img.fill_polygon([(c - 6, c - 2), (c + 6, c - 2), (c, c - 10)], colour)
    elif switch_type == "Perm":
        # A latch: a bar held by a hook.
        img.fill_rect(c - 8, c - 3, c + 8, c + 3, colour)
        img.stroke([(c + 4, c + 3), (c + 4, c + 8), (c - 4, c + 8)], 2.0, colour)
    else:
        img.fill_circle(c, c, 7, colour)
        img.fill_circle(c - 2, c + 2, 2.2, (255, 255, 255, 120) if on else (140, 146, 156, 255))
    return img


def lever_clack(pitch):
    click = envelope(tone(pitch * 6, 0.015, "square"), attack=0.001, release=0.012)
    body = decay(tone(pitch, 0.12, "triangle", end_freq=pitch * 0.8), 35)
    rattle = decay(noise(0.06, seed=5, smooth=0.6), 70)
    return normalize(mix(body, (click, 0.4), (delay(rattle, 0.01), 0.35)), 0.7)


def plate_ring(start, end):
    strike = decay(noise(0.04, seed=9, smooth=0.2), 90)
    ring = decay(mix(tone(start, 0.35, "sine", end_freq=end), (tone(start * 2.7, 0.35, "sine", end_freq=end * 2.7), 0.3)), 9)
    return normalize(mix(ring, (strike, 0.6)), 0.7)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeSwitchArt.py <data folder>")
    data = sys.argv[1]
    sprites = os.path.join(data, "sprites", "signal", "switch")
    os.makedirs(sprites, exist_ok=True)
    bases = {"act": act_base, "zap": zap_base, "impact": impact_base}
    for kind, draw in bases.items():
        for on in (False, True):
            draw(on).save(os.path.join(sprites, "%sBase%s.png" % (kind, "On" if on else "Off")))
            for switch_type in ("Toggle", "Perm", "Button"):
                name = "%s%s%s.png" % (kind, switch_type, "On" if on else "Off")
                symbol(kind, switch_type, on).save(os.path.join(sprites, name))
    sounds = os.path.join(data, "sound", "switch")
    os.makedirs(sounds, exist_ok=True)
    write_wav(os.path.join(sounds, "activatorOff.wav"), lever_clack(180))
    write_wav(os.path.join(sounds, "activatorOn.wav"), lever_clack(260))
    write_wav(os.path.join(sounds, "impactOff.wav"), plate_ring(700, 520))
    write_wav(os.path.join(sounds, "impactOn.wav"), plate_ring(620, 820))


if __name__ == "__main__":
    main()
