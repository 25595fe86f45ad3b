#!/usr/bin/env python3
"""Writes the content of the in-level messages into the data folder given as
the only argument (data/):

    python3 tools/messages/makeMessageContent.py data

- sprites/messages/player*.png (96 x 96): the player's talking portrait, eyes
  open ("default"), eyes closed, mouth half open and mouth open. The path
  map "portrait/player" (pathMaps.pma) makes them one character portrait.
- sprites/messages/intercom.png (96 x 96): the building's intercom, a static
  portrait.
- sprites/messages/screenCorner.png (32 x 32): the frame of the message
  screens, opaque at its top-right texel and fading towards its left and
  bottom edges, as the frame drawing maps it.
- sound/messages/screenTick.wav: the typing tick of the message screens.
- animation/portrait/alex/defaultTalk.san and defaultBlink.san: the timing of
  talking (two mouth images) and blinking (eyes open, then briefly closed)
  that character portraits use unless their path map names their own.

The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, lerp_color  # noqa: E402
from synth import decay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402

OUTLINE = (22, 24, 34, 255)
SKIN = (246, 198, 160, 255)
SKIN_SHADE = (222, 164, 128, 255)
HAIR = (255, 134, 52, 255)
HAIR_DARK = (206, 88, 30, 255)
JACKET = (40, 178, 166, 255)
JACKET_DARK = (24, 118, 112, 255)
EYE = (28, 28, 40, 255)
MOUTH = (120, 40, 44, 255)
PANEL = (54, 62, 78, 255)
PANEL_DARK = (32, 38, 50, 255)
METAL = (156, 166, 184, 255)
LIGHT = (120, 255, 160, 255)

SIZE = 96


def ellipse(cx, cy, rx, ry, segments=40, a0=0.0, a1=360.0):
    points = []
    for i in range(segments + 1 if a1 - a0 < 360 else segments):
        a = math.radians(a0 + (a1 - a0) * i / segments)
        points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return points


def player_face(eyes_closed=False, mouth=0):
    """The player from the front: orange hair with the ponytail behind,
    the teal jacket's collar below. mouth 0 closed, 1 half open, 2 open."""
    img = Image(SIZE, SIZE)
    # Ponytail and the back of the hair behind the face.
    img.outlined_polygon(ellipse(72, 40, 11, 24, 32), HAIR, OUTLINE, 2)
    img.outlined_polygon(ellipse(48, 52, 31, 32, 48), HAIR, OUTLINE, 2)
    # Collar and neck.
    img.outlined_polygon([(18, -2), (78, -2), (70, 16), (26, 16)], JACKET, OUTLINE, 2)
    img.fill_polygon([(40, 16), (56, 16), (48, 4)], JACKET_DARK)
    img.outlined_polygon([(40, 14), (56, 14), (55, 26), (41, 26)], SKIN_SHADE, OUTLINE, 2)
    # Face and fringe.
    img.outlined_polygon(ellipse(48, 46, 24, 27, 48), SKIN, OUTLINE, 2)
    img.outlined_polygon([(22, 54), (26, 74), (42, 82), (62, 81), (74, 70), (75, 56), (64, 66), (50, 64),
                          (40, 68), (30, 60)], HAIR, OUTLINE, 2)
    img.stroke([(34, 72), (44, 78), (56, 77)], 1.5, HAIR_DARK)
    # Eyes and brows.
    for x in (38, 58):
        if eyes_closed:
            img.stroke([(x - 5, 47), (x, 45), (x + 5, 47)], 2, EYE)
        else:
            img.fill_polygon(ellipse(x, 48, 3.2, 4.6, 20), EYE)
            img.fill_circle(x + 1.1, 49.6, 1.2, (255, 255, 255, 255))
        img.stroke([(x - 5, 56), (x + 5, 57)], 1.8, HAIR_DARK)
    # Cheeks, nose, mouth.
    img.fill_polygon(ellipse(31, 38, 4, 2.6, 16), (240, 150, 130, 120))
    img.fill_polygon(ellipse(65, 38, 4, 2.6, 16), (240, 150, 130, 120))
    img.stroke([(48, 44), (50, 39), (47, 38)], 1.4, SKIN_SHADE)
    if mouth == 0:
        img.stroke([(42, 30), (48, 28), (54, 30)], 1.8, MOUTH)
    elif mouth == 1:
        img.outlined_polygon(ellipse(48, 29.5, 5, 2.6, 20), MOUTH, OUTLINE, 1)
    else:
        img.outlined_polygon(ellipse(48, 28.5, 6, 5, 24), MOUTH, OUTLINE, 1)
        img.fill_polygon(ellipse(48, 26, 3.6, 1.6, 16), (232, 110, 110, 255))
    return img


def intercom():
    """A wall intercom: a panel with a speaker grille and a green light."""
    img = Image(SIZE, SIZE)
    img.outlined_polygon([(10, 6), (86, 6), (86, 90), (10, 90)], PANEL, OUTLINE, 3)
    img.fill_rect(16, 12, 80, 18, PANEL_DARK)
    img.outlined_circle(48, 52, 26, PANEL_DARK, METAL, 3)
    for row in range(-3, 4):
        y = 52 + row * 6
        half = math.sqrt(max(0.0, 21 * 21 - (row * 6) ** 2))
        img.stroke([(48 - half, y), (48 + half, y)], 2.2, METAL)
    img.outlined_circle(76, 80, 5, LIGHT, OUTLINE, 1.5)
    img.fill_circle(74.5, 81.5, 1.6, (230, 255, 236, 255))
    return img


def screen_corner():
    """Texel (u, v) of the frame: u and v run from 0 on the frame's outer
    edges to 1 at the box. Inside the box (1, 1) a dark screen; a metal bezel
    in the middle of the band; fading to nothing at the outer edge."""
    n = 32
    img = Image(n, n)
    screen = (12, 22, 30, 235)
    bezel = (118, 132, 150, 255)
    rim = (70, 82, 98, 255)
    for y in range(n):
        for x in range(n):
            d = min((x + 0.5) / n, (y + 0.5) / n)
            if d > 0.82:
                c = screen
            elif d > 0.62:
                c = lerp_color(rim, screen, (d - 0.62) / 0.2)
            elif d > 0.42:
                c = bezel
            elif d > 0.3:
                c = rim
            else:
                r, g, b, a = rim
                c = (r, g, b, int(a * d / 0.3))
            img.put(x, y, c)
    return img


def screen_tick():
    blip = envelope(tone(2400, 0.018, "square", 0.5, end_freq=1900), attack=0.001)
    click = decay(noise(0.012, 0.6, seed=7), 300)
    return normalize(mix(blip, (click, 0.5)), 0.5)


def slideshow(path, length, keys):
    """A looping slideshow of `length` frames (milliseconds); keys are
    (frame, frames held, image index)."""
    with open(path, "w") as out:
        out.write("1\n{}\n0\n\n%d %d\n" % (length, len(keys)))
        for frame, held, index in keys:
            out.write("%d\n%d < ind: %d >\n" % (frame, held, index))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeMessageContent.py <data folder>")
    data = sys.argv[1]
    sprites = os.path.join(data, "sprites", "messages")
    os.makedirs(sprites, exist_ok=True)
    player_face().save(os.path.join(sprites, "playerDefault.png"))
    player_face(eyes_closed=True).save(os.path.join(sprites, "playerEyesClosed.png"))
    player_face(mouth=1).save(os.path.join(sprites, "playerMouthHalfOpen.png"))
    player_face(mouth=2).save(os.path.join(sprites, "playerMouthOpen.png"))
    intercom().save(os.path.join(sprites, "intercom.png"))
    screen_corner().save(os.path.join(sprites, "screenCorner.png"))

    sounds = os.path.join(data, "sound", "messages")
    os.makedirs(sounds, exist_ok=True)
    write_wav(os.path.join(sounds, "screenTick.wav"), screen_tick())

    portrait = os.path.join(data, "animation", "portrait", "alex")
    os.makedirs(portrait, exist_ok=True)
    # Talking: the two mouth images by turns, a little unevenly.
    slideshow(os.path.join(portrait, "defaultTalk.san"), 400,
              [(0, 100, 0), (110, 80, 1), (200, 80, 0), (290, 109, 1)])
    # Blinking: eyes open for three seconds, closed for a moment.
    slideshow(os.path.join(portrait, "defaultBlink.san"), 3200, [(0, 2999, 0), (3050, 149, 1)])


if __name__ == "__main__":
    main()
