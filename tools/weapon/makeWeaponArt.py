#!/usr/bin/env python3
"""Writes the pictures and sounds of the grapple gun and the polarity beam
into the data folder given as the only argument (data):

    python3 tools/weapon/makeWeaponArt.py data

Pictures (pose units: one pixel is a pose unit, four to the world unit; the
weapons point along +x from the hand that holds them):
- sprites/weapon/grappleGun/body.png (112 x 40): the gun, a dark steel
  housing with a brass band; held at (22, 14).
- sprites/weapon/grappleGun/blade.png (44 x 36): the three-pronged claw,
  its back end at (6, 18), prongs forward.
- sprites/weapon/grappleGun/winder.png (28 x 28): the wire drum with spokes
  that show it turning.
- sprites/weapon/polarityBeam/bodyBlue.png, bodyRed.png (112 x 44): the
  beam gun with a ring of the polarity's colour; bodyGlow*.png the same
  shape lit, for the glow.
- sprites/weapon/polarityBeam/beamEffect.png (64 x 16): the beam's texture,
  white bands across x that the beam scrolls along.
- sprites/object/prop/polarityCrateBlue.png, polarityCrateRed.png (48 x
  48): steel crates with a band and disc of their polarity's colour, which
  the polarity beam pushes and pulls.
- sprites/object/prop/grappleBlock.png (48 x 48): a heavy block with an
  orange ring the grapple claw hooks, pulling the player to it.
Sounds (sound/weapon/): grappleFire, grappleGrab, grappleReset, grappleHit,
grappleRetract (a seamless loop), beamHum and beamHit (loops),
polarityChangeGun, polarityChangeNode.

The entries of sprites.spd and sound/sounds.snd, the skeletons and the
path map are written by hand. The output is committed, so playing needs no
generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402
from synth import decay, delay, envelope, mix, noise, normalize, tone, write_wav  # noqa: E402

STEEL = (70, 76, 88, 255)
STEEL_LIGHT = (128, 136, 150, 255)
OUTLINE = (24, 26, 32, 255)
BRASS = (196, 150, 70, 255)


def grapple_body():
    img = Image(112, 40)
    img.outlined_polygon([(4, 4), (30, 4), (34, 16), (104, 16), (108, 22), (108, 32), (10, 32), (4, 24)],
                         STEEL, OUTLINE, 2)
    img.fill_rect(36, 20, 100, 24, STEEL_LIGHT)
    img.fill_rect(62, 16, 68, 32, BRASS)
    img.outlined_circle(96, 27, 4, (40, 40, 44, 255), OUTLINE, 1.5)
    return img


def grapple_blade():
    img = Image(44, 36)
    img.outlined_polygon([(2, 12), (14, 10), (14, 26), (2, 24)], STEEL, OUTLINE, 1.5)
    for tip_y, root_y in ((33, 24), (18, 18), (3, 12)):
        img.stroke([(12, root_y), (26, (root_y + tip_y) / 2 + (2 if tip_y > 18 else -2 if tip_y < 18 else 0)),
                    (40, tip_y)], 4, OUTLINE)
        img.stroke([(12, root_y), (26, (root_y + tip_y) / 2), (39, tip_y)], 2, STEEL_LIGHT)
    return img


def grapple_winder():
    img = Image(28, 28)
    img.outlined_circle(14, 14, 12, BRASS, OUTLINE, 2)
    for k in range(3):
        a = k * 2 * math.pi / 3
        img.stroke([(14, 14), (14 + 10 * math.cos(a), 14 + 10 * math.sin(a))], 2, OUTLINE)
    img.fill_circle(14, 14, 3, OUTLINE)
    return img


def beam_body(ring, lit):
    img = Image(112, 44)
    shell = (230, 232, 240, 255) if lit else STEEL
    line = (255, 255, 255, 255) if lit else OUTLINE
    img.outlined_polygon([(4, 4), (28, 4), (32, 14), (92, 14), (104, 8), (108, 22), (104, 36), (92, 30), (10, 34),
                          (4, 26)], shell, line, 2)
    for x in (50, 64, 78):
        img.outlined_circle(x, 22, 7, ring, line, 1.5)
    return img


def beam_effect():
    img = Image(64, 16)
    for y in range(16):
        across = 1.0 - abs(y + 0.5 - 8.0) / 8.0
        for x in range(64):
            band = 0.55 + 0.45 * math.cos(2 * math.pi * (x + 0.5) / 32.0)
            a = across ** 1.5 * band
            img.put(x, y, (255, 255, 255, int(round(255 * a))))
    return img


def polarity_crate(color):
    img = Image(48, 48)
    img.outlined_polygon([(1, 1), (47, 1), (47, 47), (1, 47)], (92, 98, 110, 255), OUTLINE, 2)
    img.fill_rect(3, 20, 45, 28, color)
    img.outlined_circle(24, 24, 9, color, OUTLINE, 1.5)
    for x, y in ((6, 6), (42, 6), (6, 42), (42, 42)):
        img.fill_circle(x, y, 2, OUTLINE)
    return img


def grapple_block():
    img = Image(48, 48)
    img.outlined_polygon([(1, 1), (47, 1), (47, 47), (1, 47)], (60, 64, 74, 255), OUTLINE, 2)
    img.outlined_circle(24, 24, 13, (208, 144, 80, 255), OUTLINE, 2)
    img.fill_circle(24, 24, 7, (60, 64, 74, 255))
    return img


def sounds():
    fire = mix(decay(noise(0.18, seed=3, smooth=0.3), 28), (decay(tone(260, 0.2, "saw", end_freq=120), 20), 0.5))
    grab = mix(envelope(tone(1800, 0.03, "square"), attack=0.001, release=0.02),
               (delay(decay(tone(320, 0.16, "triangle", end_freq=200), 30), 0.02), 0.8))
    reset = mix(envelope(tone(900, 0.05, "square", end_freq=1300), attack=0.002, release=0.03),
                (delay(envelope(tone(1500, 0.025, "square"), attack=0.001, release=0.02), 0.06), 0.6))
    hit = mix(decay(noise(0.14, seed=11), 40), (decay(tone(2400, 0.12, "sine", end_freq=1800), 30), 0.4))
    # Whole periods of 120 Hz and 30 Hz in 0.5 s, so the loops have no seam.
    retract = [0.5 * a * (0.7 + 0.3 * math.sin(2 * math.pi * 30 * i / 22050.0))
               for i, a in enumerate(tone(120, 0.5, "saw"))]
    hum = mix(tone(110, 1.0, "sine"), (tone(220, 1.0, "triangle"), 0.35))
    beam_hit = mix(tone(165, 1.0, "saw", volume=0.5), (noise(1.0, seed=5, smooth=0.6), 0.25))
    change_gun = decay(mix(tone(440, 0.3, "sine", end_freq=880), (tone(660, 0.3, "triangle", end_freq=1320), 0.5)), 9)
    change_node = decay(mix(tone(880, 0.4, "sine", end_freq=440), (tone(1320, 0.4, "sine"), 0.3)), 8)
    return {
        "grappleFire": normalize(fire, 0.8),
        "grappleGrab": normalize(grab, 0.8),
        "grappleReset": normalize(reset, 0.6),
        "grappleHit": normalize(hit, 0.7),
        "grappleRetract": normalize(retract, 0.5),
        "beamHum": normalize(hum, 0.5),
        "beamHit": normalize(beam_hit, 0.5),
        "polarityChangeGun": normalize(change_gun, 0.7),
        "polarityChangeNode": normalize(change_node, 0.7),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makeWeaponArt.py <data folder>")
    data = sys.argv[1]
    grapple = os.path.join(data, "sprites", "weapon", "grappleGun")
    beam = os.path.join(data, "sprites", "weapon", "polarityBeam")
    sound = os.path.join(data, "sound", "weapon")
    for folder in (grapple, beam, sound):
        os.makedirs(folder, exist_ok=True)
    grapple_body().save(os.path.join(grapple, "body.png"))
    grapple_blade().save(os.path.join(grapple, "blade.png"))
    grapple_winder().save(os.path.join(grapple, "winder.png"))
    blue = (77, 148, 255, 255)
    red = (255, 62, 87, 255)
    beam_body(blue, False).save(os.path.join(beam, "bodyBlue.png"))
    beam_body(red, False).save(os.path.join(beam, "bodyRed.png"))
    beam_body(blue, True).save(os.path.join(beam, "bodyGlowBlue.png"))
    beam_body(red, True).save(os.path.join(beam, "bodyGlowRed.png"))
    beam_effect().save(os.path.join(beam, "beamEffect.png"))
    props = os.path.join(data, "sprites", "object", "prop")
    os.makedirs(props, exist_ok=True)
    polarity_crate(blue).save(os.path.join(props, "polarityCrateBlue.png"))
    polarity_crate(red).save(os.path.join(props, "polarityCrateRed.png"))
    grapple_block().save(os.path.join(props, "grappleBlock.png"))
    for name, samples in sounds().items():
        write_wav(os.path.join(sound, name + ".wav"), samples)


if __name__ == "__main__":
    main()
