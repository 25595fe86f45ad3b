#!/usr/bin/env python3
"""Writes the platform gun's art and sounds into the data folder given as the
only argument (data/):

    python3 tools/weapon/makePlatformGunArt.py data

- sprites/weapon/platformGun/body.png (64 x 28): the gun as it hangs on the
  player's weapon node or a stand, grip at its origin (listed in
  sprites.spd), barrel pointing along +x.
- sprites/weapon/platformGun/reticule.png (32 x 32): the gun's reticule, a
  bracketed bar like a small platform.
- sprites/weapon/platformGun/platformFill.png (96 x 12) and
  platformBorder.png (104 x 20): a platform's body and its rim, both white
  (the game tints them with the platform kind's colour), centred on the
  platform's origin as the shape list "weapon/platformGun/platform" is.
- sound/weapon/platformGun/createGun.wav (the gun's shot, a rising chirp),
  createPlatform.wav (a platform forming, a shimmering chord) and
  destroyPlatform.wav (a platform fading, a falling fizz): the sounds
  "weapon/platformGun/..." of sound/sounds.snd (entries written by hand).

The output is committed, so playing needs no generator.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image, vertical_gradient  # noqa: E402
from synth import decay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402

WHITE = (255, 255, 255, 255)
OUTLINE = (22, 26, 34, 255)
CASE = (70, 84, 102, 255)
CASE_LIGHT = (120, 138, 160, 255)
GLOW = (90, 240, 200, 255)


def gun_body():
    img = Image(64, 28)
    # Grip, body and barrel; the grip's foot is the origin at (12, 4).
    img.outlined_polygon([(8, 2), (16, 2), (18, 14), (10, 14)], CASE, OUTLINE, 1.5)
    body = [(4, 12), (44, 12), (46, 24), (6, 24)]
    mask = img.new_mask()
    mask.add_polygon(body)
    img.paint(mask, vertical_gradient(CASE, CASE_LIGHT, 12, 24))
    img.stroke(body, 1.5, OUTLINE, closed=True)
    img.outlined_polygon([(44, 15), (62, 15), (62, 21), (44, 21)], CASE_LIGHT, OUTLINE, 1.5)
    # The emitter strip along the body.
    img.fill_rect(10, 17, 40, 20, GLOW)
    return img


def reticule():
    img = Image(32, 32)
    img.stroke([(6, 12), (6, 8), (26, 8), (26, 12)], 2.0, WHITE)
    img.fill_rect(10, 14, 22, 17, WHITE)
    img.stroke([(16, 20), (16, 26)], 2.0, WHITE)
    return img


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


def create_gun():
    chirp = envelope(tone(520, 0.18, "square", volume=0.5, end_freq=1400), attack=0.003, release=0.12)
    return normalize(mix(chirp, (decay(noise(0.05, seed=8, smooth=0.3), 50), 0.3)), 0.6)


def create_platform():
    notes = [envelope(tone(f, 0.5, "sine", end_freq=f * 1.01), attack=0.02, release=0.4) for f in (440, 554, 660)]
    shimmer = envelope(noise(0.5, seed=12, smooth=0.85), attack=0.05, release=0.4)
    return normalize(mix(*notes, (shimmer, 0.15)), 0.6)


def destroy_platform():
    fall = decay(tone(700, 0.4, "sine", end_freq=180), 6)
    fizz = envelope(noise(0.4, seed=17, smooth=0.6), attack=0.005, release=0.35)
    return normalize(mix(fall, (fizz, 0.4)), 0.55)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makePlatformGunArt.py DATA_FOLDER")
    data = sys.argv[1]
    folder = os.path.join(data, "sprites", "weapon", "platformGun")
    os.makedirs(folder, exist_ok=True)
    gun_body().save(os.path.join(folder, "body.png"))
    reticule().save(os.path.join(folder, "reticule.png"))
    platform_fill().save(os.path.join(folder, "platformFill.png"))
    platform_border().save(os.path.join(folder, "platformBorder.png"))
    sounds = os.path.join(data, "sound", "weapon", "platformGun")
    os.makedirs(sounds, exist_ok=True)
    write_wav(os.path.join(sounds, "createGun.wav"), create_gun())
    write_wav(os.path.join(sounds, "createPlatform.wav"), create_platform())
    write_wav(os.path.join(sounds, "destroyPlatform.wav"), destroy_platform())


if __name__ == "__main__":
    main()
