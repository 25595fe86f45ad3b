#!/usr/bin/env python3
"""Writes the player character's figure into the data folder given as the
only argument (data):

    python3 tools/player/makePlayerFigure.py data

What it writes:
- sprites/player/*.png: one picture per skeleton slot (flat shapes with dark
  outlines, 2 pixels per world unit), and the entries "player/color/<slot>"
  and "player/effect/barrier" in sprites.spd;
- sprites/mannequin/*.png: the same figure as a jointed wooden mannequin
  (no hair, no face, no clothes), so that a scripted figure posed with the
  player's skeleton is never taken for her; the entries "mannequin/<slot>"
  in sprites.spd (a level names "mannequin" as its "SpriteMap");
- animation/player/default.skl: the skeleton "player/default", listed in
  skeletons.skd;
- animation/player/**/*.pos: the 37 poses of the player's pose table, listed
  in poses.pod;
- animation/player/**/*.kan: the 11 skeleton animations of the animation
  table, listed in skeletonAnims.kad;
- the path maps "player/stretchTargetMap" and "player/avoidAngleMap" in
  pathMaps.pma and the path array "player/weaponSwitchPreserveNodes" in
  level/paths.par.
Entries of other resources in those lists are kept; the generator's own
entries (names beginning with "player/" or "mannequin/") are replaced where
they stand, so running it twice gives the same files.

The figure is laid out here in world units: the root is the body's
reference point, the soles are 30 units below it and the top of the head
about 29 above. The files hold it in pose units, POSE_UNITS to the world
unit, and the game scales the pose back by "player.poseScale" (1 /
POSE_UNITS); weapons drawn on the hand and back nodes are made in pose units
too. It faces right; the game mirrors it.
Rotations of limbs are 0 when they hang straight down; the tool nodes
("zapper", "weapon", "weaponBack") point along their own +x. Poses are
written from absolute angles (the angle of each part in the figure's frame),
which this script turns into the rotations relative to the parent that the
pose files hold. The output is committed, so playing needs no generator.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from raster import Image  # noqa: E402

SKELETON_NAME = "player/default"
POSE_UNITS = 4  # pose units (skeleton, poses, sprite sizes) per world unit

# --- The skeleton -----------------------------------------------------------
# name, parent, translation from the parent's joint (world units, in the
# parent's frame), depth offset (greater is further back). Facing right, the
# right side of the body is the near one.
SKELETON = [
    ("root", "", (0.0, 0.0), 0.0),
    ("pelvis", "root", (0.0, -4.0), 9.0),
    ("torso", "pelvis", (0.0, 1.0), 8.0),
    ("head", "torso", (0.6, 16.0), 6.0),
    ("ponytail", "head", (-5.2, 10.8), 7.0),
    ("upperArmR", "torso", (0.6, 13.4), 4.0),
    ("forearmR", "upperArmR", (0.0, -9.5), 3.0),
    ("wristR", "forearmR", (0.0, -8.5), 1.5),
    ("weapon", "wristR", (0.0, -2.4), 2.0),
    ("upperArmL", "torso", (-0.6, 13.4), 16.0),
    ("forearmL", "upperArmL", (0.0, -9.5), 15.5),
    ("wristL", "forearmL", (0.0, -8.5), 15.0),
    ("zapper", "wristL", (0.0, -4.6), 14.8),
    ("weaponBack", "torso", (-4.6, 7.0), 18.0),
    ("thighR", "pelvis", (0.8, -1.0), 10.0),
    ("shinR", "thighR", (0.0, -11.5), 10.5),
    ("footR", "shinR", (0.0, -11.0), 10.3),
    ("thighL", "pelvis", (-0.8, -1.0), 13.0),
    ("shinL", "thighL", (0.0, -11.5), 13.5),
    ("footL", "shinL", (0.0, -11.0), 13.3),
    ("barrier", "root", (0.0, 0.0), -5.0),
    # The aim's laser sight hangs here, in front of everything; it draws in
    # world coordinates and shows no sprite.
    ("laserSight", "root", (0.0, 0.0), -6.0),
]
PARENT = {name: parent for name, parent, _, _ in SKELETON}
REST = {name: t for name, _, t, _ in SKELETON}
DEPTH = {name: d for name, _, _, d in SKELETON}
SOLE_Y = -30.0

# Nodes whose rotation relative to the parent never changes: the tools point
# along +x, which is the hand's length for the two hand nodes.
FIXED_ROTATION = {"root": 0.0, "zapper": -90.0, "weapon": -90.0, "weaponBack": 120.0, "barrier": 0.0,
                  "laserSight": 0.0}

# Nodes a pose names by absolute angle, with the short names used below.
ARTICULATED = {
    "pelvis": "pelvis", "torso": "torso", "head": "head",
    "upperArmR": "uaR", "forearmR": "faR", "wristR": "hR",
    "upperArmL": "uaL", "forearmL": "faL", "wristL": "hL",
    "thighR": "thR", "shinR": "shR", "footR": "ftR",
    "thighL": "thL", "shinL": "shL", "footL": "ftL",
}
UPPER_NODES = ["torso", "upperArmR", "forearmR", "wristR", "upperArmL", "forearmL", "wristL"]
FULL_NODES = [n for n, _, _, _ in SKELETON
              if n not in ("root", "barrier", "laserSight", "zapper", "weapon", "weaponBack")]

# --- Colours ------------------------------------------------------------------
OUTLINE = (22, 24, 34, 255)
SKIN = (246, 198, 160, 255)
SKIN_SHADE = (222, 164, 128, 255)
HAIR = (255, 134, 52, 255)
HAIR_DARK = (206, 88, 30, 255)
JACKET = (40, 178, 166, 255)
JACKET_LIGHT = (110, 220, 204, 255)
JACKET_DARK = (24, 118, 112, 255)
JACKET_FAR = (30, 140, 132, 255)
PANTS = (78, 108, 178, 255)
PANTS_FAR = (56, 78, 136, 255)
SHOE = (238, 240, 246, 255)
SHOE_FAR = (190, 194, 208, 255)
SOLE = (232, 92, 58, 255)
SOLE_FAR = (180, 70, 46, 255)
GLOVE = (74, 82, 98, 255)
METAL = (156, 166, 184, 255)
ZAP = (128, 246, 255, 255)
ZAP_CORE = (236, 255, 255, 255)
EYE = (28, 28, 40, 255)
BARRIER = (255, 112, 72)

# The mannequin: pale wood, a darker grain for the far side, and dark
# lacquered joints and hands.
WOOD = (214, 176, 124, 255)
WOOD_FAR = (176, 140, 96, 255)
WOOD_GRAIN = (168, 128, 84, 255)
WOOD_JOINT = (92, 66, 48, 255)

PIXELS_PER_UNIT = 2
OUTLINE_WIDTH = 1.0  # world units, drawn outside each shape


# --- Drawing ----------------------------------------------------------------
class Canvas:
    """A sprite picture laid out in world units around the node's joint at
    (0, 0); x0..y1 bound the drawing, a margin keeps outlines inside."""

    def __init__(self, x0, y0, x1, y1, margin=1.5):
        s = PIXELS_PER_UNIT
        self.left, self.bottom = x0 - margin, y0 - margin
        self.width_px = int(math.ceil((x1 - x0 + 2 * margin) * s))
        self.height_px = int(math.ceil((y1 - y0 + 2 * margin) * s))
        self.width, self.height = self.width_px / s, self.height_px / s
        self.image = Image(self.width_px, self.height_px)
        self.anchors = {}

    def px(self, points):
        s = PIXELS_PER_UNIT
        return [((x - self.left) * s, (y - self.bottom) * s) for x, y in points]

    def relative(self, x, y):
        """A point in the sprite's relative coordinates (0..1 over its size)."""
        return ((x - self.left) / self.width, (y - self.bottom) / self.height)

    def origin(self):
        return self.relative(0.0, 0.0)

    def outlined(self, parts, width=OUTLINE_WIDTH):
        """parts: (polygon, colour) pairs in units. Their union gets one
        outline; the fills are then painted in order."""
        mask = self.image.new_mask()
        for poly, _ in parts:
            mask.add_stroke(self.px(poly), 2 * width * PIXELS_PER_UNIT, closed=True)
            mask.add_polygon(self.px(poly))
        self.image.paint(mask, OUTLINE)
        for poly, colour in parts:
            self.image.fill_polygon(self.px(poly), colour)

    def fill(self, poly, colour):
        self.image.fill_polygon(self.px(poly), colour)

    def line(self, points, width, colour):
        self.image.stroke(self.px(points), width * PIXELS_PER_UNIT, colour)


def ellipse(cx, cy, rx, ry, segments=40, start=0.0, end=360.0):
    span = end - start
    closed = abs(span) >= 360.0
    n = segments if closed else segments + 1
    return [(cx + rx * math.cos(math.radians(start + span * i / segments)),
             cy + ry * math.sin(math.radians(start + span * i / segments))) for i in range(n)]


def capsule(x0, y0, x1, y1, r0, r1, segments=14):
    """A rounded bar from (x0, y0) to (x1, y1), radius r0 at the start and r1
    at the end."""
    a = math.degrees(math.atan2(y1 - y0, x1 - x0))
    end = [(x1 + r1 * math.cos(math.radians(a - 90 + 180 * i / segments)),
            y1 + r1 * math.sin(math.radians(a - 90 + 180 * i / segments))) for i in range(segments + 1)]
    start = [(x0 + r0 * math.cos(math.radians(a + 90 + 180 * i / segments)),
              y0 + r0 * math.sin(math.radians(a + 90 + 180 * i / segments))) for i in range(segments + 1)]
    return end + start


def darker(colour, f=0.8):
    return tuple(int(round(c * f)) for c in colour[:3]) + (colour[3],)


# --- Sprites ----------------------------------------------------------------
def limb(length, r0, r1, colour, cuff=None):
    """A limb hanging from its joint at (0, 0) to the next joint at
    (0, -length), symmetric about its axis (stretched limbs are not
    mirrored), with the stretch anchor on the next joint and, when cuff is
    given, the last two units in that colour."""
    c = Canvas(-max(r0, r1), -length - r1, max(r0, r1), r0)
    c.outlined([(capsule(0, 0, 0, -length, r0, r1), colour)])
    if cuff:
        top = -length + 2.0
        rm = r1 + (r0 - r1) * 2.0 / length
        c.fill([(-rm, top), (rm, top)] + ellipse(0, -length, r1, r1, 16, 0, -180), cuff)
    c.anchors["stretchTarget"] = c.relative(0.0, -length)
    return c


def torso():
    c = Canvas(-5.2, -1.6, 5.4, 17.2)
    neck = [(-1.6, 12.5), (2.2, 12.5), (2.4, 17.0), (-1.4, 17.0)]
    jacket = [(-4.3, -1.5), (-4.9, 5.0), (-4.8, 11.0), (-3.6, 14.2), (-1.4, 15.0), (1.8, 15.0),
              (4.2, 13.8), (5.2, 10.0), (4.6, 4.5), (4.2, -1.5)]
    c.outlined([(neck, SKIN), (jacket, JACKET)])
    c.fill([(-1.4, 15.0), (1.8, 15.0), (1.9, 15.8), (-1.3, 15.8)], SKIN_SHADE)
    # Collar, zip and hem.
    c.line([(-2.2, 14.4), (0.2, 13.6), (2.8, 14.2)], 0.9, JACKET_DARK)
    c.line([(3.6, 12.6), (3.9, 8.0), (3.5, -1.0)], 0.6, JACKET_LIGHT)
    c.fill([(-4.3, -1.5), (4.2, -1.5), (4.3, 0.2), (-4.4, 0.2)], JACKET_DARK)
    return c


def pelvis():
    c = Canvas(-5.4, -5.6, 5.2, 2.4)
    hips = [(-4.6, 2.2), (4.4, 2.2), (5.0, -1.5), (4.2, -5.2), (-4.3, -5.2), (-5.2, -1.5)]
    c.outlined([(hips, PANTS)])
    c.line([(0.9, 0.4), (1.4, -3.2)], 0.5, PANTS_FAR)
    return c


def head():
    c = Canvas(-7.6, -0.8, 9.4, 16.2)
    face = ellipse(1.2, 7.5, 7.2, 7.2, 48)
    nose = ellipse(8.1, 6.9, 1.1, 1.0, 16)
    cx, cy, r = 1.0, 7.9, 7.7
    hair = ellipse(cx, cy, r, r, 30, 40, 252) + [(-0.4, 3.8), (0.2, 8.4), (2.4, 10.6), (5.0, 11.0), (7.0, 11.4)]
    c.outlined([(face, SKIN), (nose, SKIN), (hair, HAIR)])
    c.line([(-2.6, 12.4), (0.4, 14.2), (3.4, 14.6)], 0.5, HAIR_DARK)
    c.line([(-4.4, 9.0), (-2.8, 12.0)], 0.5, HAIR_DARK)
    # Eye, brow, mouth and a touch of colour on the cheek.
    c.fill(ellipse(5.4, 8.5, 0.85, 1.25, 16), EYE)
    c.fill(ellipse(5.65, 8.95, 0.3, 0.35, 8), (255, 255, 255, 255))
    c.line([(4.3, 10.6), (6.4, 10.9)], 0.55, HAIR_DARK)
    c.line([(6.0, 4.3), (7.4, 4.7)], 0.5, (150, 70, 60, 255))
    c.fill(ellipse(6.0, 6.0, 1.0, 0.7, 12), (240, 150, 130, 150))
    return c


def ponytail():
    c = Canvas(-2.8, -13.2, 2.8, 0.8)
    length = 13.0
    steps = 16
    right, left = [], []
    for i in range(steps + 1):
        t = i / steps
        half = (1.2 + 1.7 * math.sin(math.pi * t)) * (1 - t) ** 0.35
        sway = 0.5 * math.sin(math.pi * t)
        right.append((sway + half, -length * t))
        left.append((sway - half, -length * t))
    tail = right + left[::-1]
    c.outlined([(tail, HAIR)])
    c.line([(0.2, -2.0), (0.9, -6.0), (0.6, -10.0)], 0.45, HAIR_DARK)
    c.line([(-0.8, -2.5), (-0.7, -7.0)], 0.45, HAIR_DARK)
    c.outlined([([(-1.5, 0.5), (1.5, 0.5), (1.6, -0.9), (-1.6, -0.9)], JACKET_DARK)], 0.6)
    return c


def hand(colour, open_hand=True, cuff=None):
    c = Canvas(-2.0, -5.2, 2.6, 0.6)
    palm = ellipse(0.0, -2.5, 1.75, 2.6, 24)
    thumb = ellipse(1.35, -1.6, 0.95, 1.2, 12)
    c.outlined([(thumb, colour), (palm, colour)], 0.8)
    if open_hand:
        c.line([(-0.6, -3.6), (-0.5, -4.6)], 0.35, darker(colour, 0.75))
        c.line([(0.5, -3.6), (0.5, -4.6)], 0.35, darker(colour, 0.75))
    if cuff:
        c.outlined([([(-1.9, 0.3), (1.9, 0.3), (1.9, -1.1), (-1.9, -1.1)], cuff)], 0.6)
    return c


def fist(colour):
    c = Canvas(-2.3, -4.8, 2.5, 0.4)
    c.outlined([(ellipse(0.0, -2.3, 2.1, 2.2, 24), colour), (ellipse(1.5, -1.5, 0.9, 1.0, 12), colour)], 0.8)
    c.line([(-1.2, -3.4), (1.0, -3.6)], 0.35, darker(colour, 0.75))
    return c


def zapper(firing):
    """The emitter on the back of the gloved hand. Its node is the tip, where
    zaps start; the body runs back along -x."""
    reach = 4.2 if firing else 0.8
    c = Canvas(-4.6, -reach, reach, reach)
    glow = Canvas(-4.6, -reach, reach, reach)
    body = [(-4.4, -1.2), (-0.9, -1.3), (-0.6, -1.0), (-0.6, 1.0), (-0.9, 1.3), (-4.4, 1.2)]
    c.outlined([(body, METAL)], 0.7)
    c.line([(-3.4, -0.9), (-3.4, 0.9)], 0.4, darker(METAL, 0.7))
    lens = ellipse(-0.3, 0.0, 0.7, 0.95, 16)
    c.outlined([(lens, ZAP)], 0.5)
    glow.fill(lens, ZAP)
    if firing:
        rays = []
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            r = 4.0 if i % 2 == 0 else 2.6
            rays += [(0.2 + r * math.cos(a), r * math.sin(a)),
                     (0.2 + 1.0 * math.cos(a + math.radians(22.5)), 1.0 * math.sin(a + math.radians(22.5)))]
        for target in (c, glow):
            target.fill(rays, ZAP)
            target.fill(ellipse(0.2, 0.0, 1.6, 1.6, 16), ZAP_CORE)
    return c, glow


def thigh(colour):
    return limb(11.5, 2.6, 2.2, colour)


def shin(colour):
    return limb(11.0, 2.15, 1.8, colour)


def upper_arm(colour):
    return limb(9.5, 1.95, 1.75, colour)


def forearm(colour):
    return limb(8.5, 1.75, 1.5, colour, cuff=darker(colour, 0.72))


def foot(colour, sole):
    """A trainer, heel at -x, toe at +x, its joint at the ankle and its sole
    2.5 units below it."""
    c = Canvas(-2.6, -2.6, 5.9, 1.4)
    shoe = [(-1.7, 1.1), (-2.5, -0.4), (-2.5, -2.5), (5.0, -2.5), (5.7, -1.9), (5.5, -1.0),
            (4.2, -0.2), (2.0, 0.3), (1.2, 1.2)]
    c.outlined([(shoe, colour)], 0.8)
    c.fill([(-2.5, -2.5), (5.0, -2.5), (5.6, -1.9), (-2.5, -1.7)], sole)
    c.line([(1.0, 0.2), (2.6, -0.3)], 0.4, darker(colour, 0.7))
    return c


def barrier():
    r = 36.0
    c = Canvas(-r - 1.5, -r - 1.5, r + 1.5, r + 1.5, margin=0.5)
    glow = Canvas(-r - 1.5, -r - 1.5, r + 1.5, r + 1.5, margin=0.5)
    for target in (c, glow):
        target.fill(ellipse(0, 0, r, r, 96), BARRIER + (36,))
        target.line(ellipse(0, 0, r - 3.0, r - 3.0, 96) + [(r - 3.0, 0)], 1.0, BARRIER + (110,))
        target.line(ellipse(0, 0, r, r, 96) + [(r, 0)], 2.4, (255, 176, 140, 230))
    return c, glow


def mannequin_torso():
    """The player's torso outline carved in one piece: a peg neck and a seam
    at the waist, nothing worn."""
    c = Canvas(-5.2, -1.6, 5.4, 17.2)
    neck = [(-1.2, 12.5), (1.8, 12.5), (1.9, 17.0), (-1.1, 17.0)]
    body = [(-4.3, -1.5), (-4.9, 5.0), (-4.8, 11.0), (-3.6, 14.2), (-1.4, 15.0), (1.8, 15.0),
            (4.2, 13.8), (5.2, 10.0), (4.6, 4.5), (4.2, -1.5)]
    c.outlined([(neck, WOOD_JOINT), (body, WOOD)])
    c.line([(-4.2, 1.2), (4.2, 1.2)], 0.5, WOOD_GRAIN)
    c.line([(2.6, 12.8), (3.2, 8.0), (2.8, 3.0)], 0.45, WOOD_GRAIN)
    return c


def mannequin_pelvis():
    c = Canvas(-5.4, -5.6, 5.2, 2.4)
    hips = [(-4.6, 2.2), (4.4, 2.2), (5.0, -1.5), (4.2, -5.2), (-4.3, -5.2), (-5.2, -1.5)]
    c.outlined([(hips, WOOD)])
    for x in (-2.2, 2.0):
        c.fill(ellipse(x, -3.8, 1.3, 1.3, 12), WOOD_JOINT)
    return c


def mannequin_head():
    """A smooth egg: no hair, no eyes, only the grain."""
    c = Canvas(-7.6, -0.8, 9.4, 16.2)
    c.outlined([(ellipse(1.0, 7.8, 6.4, 7.6, 48), WOOD)])
    c.line([(4.8, 12.0), (6.0, 8.0), (5.2, 3.6)], 0.45, WOOD_GRAIN)
    return c


def mannequin_limb(make, colour):
    """A limb of the player's size in wood, with a dark joint ball where it
    hangs."""
    c = make(colour)
    c.fill(ellipse(0.0, 0.0, 1.2, 1.2, 12), WOOD_JOINT)
    return c


def make_mannequin_sprites():
    """(resource name, file base, canvas, None) for the mannequin's slots: the
    player's slots but the ponytail and the zapper."""
    parts = [
        ("pelvis", mannequin_pelvis()), ("torso", mannequin_torso()), ("head", mannequin_head()),
        ("upperArmR", mannequin_limb(upper_arm, WOOD)), ("forearmR", mannequin_limb(forearm, WOOD)),
        ("wristR", hand(WOOD_JOINT)), ("wristPistolGrip", fist(WOOD_JOINT)),
        ("upperArmL", mannequin_limb(upper_arm, WOOD_FAR)), ("forearmL", mannequin_limb(forearm, WOOD_FAR)),
        ("wristL", hand(WOOD_JOINT)),
        ("thighR", mannequin_limb(thigh, WOOD)), ("shinR", mannequin_limb(shin, WOOD)),
        ("footR", foot(WOOD, WOOD_JOINT)),
        ("thighL", mannequin_limb(thigh, WOOD_FAR)), ("shinL", mannequin_limb(shin, WOOD_FAR)),
        ("footL", foot(WOOD_FAR, WOOD_JOINT)),
    ]
    return [("mannequin/" + slot, slot, canvas, None) for slot, canvas in parts]


def make_sprites():
    """(resource name, file base, canvas, glow canvas or None) for every slot."""
    far_jacket = JACKET_FAR
    zap, zap_glow = zapper(False)
    zapping, zapping_glow = zapper(True)
    shield, shield_glow = barrier()
    color = [
        ("pelvis", pelvis()), ("torso", torso()), ("head", head()), ("ponytail", ponytail()),
        ("upperArmR", upper_arm(JACKET)), ("forearmR", forearm(JACKET)),
        ("wristR", hand(SKIN)), ("wristPistolGrip", fist(SKIN)),
        ("upperArmL", upper_arm(far_jacket)), ("forearmL", forearm(far_jacket)),
        ("wristL", hand(GLOVE, open_hand=False, cuff=METAL)),
        ("thighR", thigh(PANTS)), ("shinR", shin(PANTS)), ("footR", foot(SHOE, SOLE)),
        ("thighL", thigh(PANTS_FAR)), ("shinL", shin(PANTS_FAR)), ("footL", foot(SHOE_FAR, SOLE_FAR)),
    ]
    sprites = [("player/color/" + slot, slot, canvas, None) for slot, canvas in color]
    sprites += [("player/color/zapper", "zapper", zap, zap_glow),
                ("player/color/zapperZap", "zapperZap", zapping, zapping_glow),
                ("player/effect/barrier", "barrier", shield, shield_glow)]
    return sprites


# --- Poses ------------------------------------------------------------------
def absolute_angles(limbs):
    """Absolute angles of every articulated node from a pose description:
    hands follow their forearm and feet lie flat unless the pose says
    otherwise; the ponytail hangs straight down."""
    a = {"pelvis": limbs.get("pelvis", 0.0), "torso": limbs.get("torso", 0.0)}
    a["head"] = limbs.get("head", 0.0)
    for side in "RL":
        u = limbs.get("ua" + side, 0.0)
        f = limbs.get("fa" + side, u)
        a["upperArm" + side] = u
        a["forearm" + side] = f
        a["wrist" + side] = limbs.get("h" + side, f)
        t = limbs.get("th" + side, 0.0)
        s = limbs.get("sh" + side, t)
        a["thigh" + side] = t
        a["shin" + side] = s
        a["foot" + side] = limbs.get("ft" + side, 0.0)
    a["ponytail"] = 0.0
    return a


def world_of(angles, lift=0.0, nodes=None):
    """Positions and absolute angles of the nodes in the figure's frame
    (facing right), with the pelvis raised by lift."""
    pos, rot = {}, {}
    for name, parent, (tx, ty), _ in SKELETON:
        if name == "pelvis":
            ty += lift
        if not parent:
            pos[name], rot[name] = (0.0, 0.0), 0.0
            continue
        pr = math.radians(rot[parent])
        px, py = pos[parent]
        pos[name] = (px + tx * math.cos(pr) - ty * math.sin(pr), py + tx * math.sin(pr) + ty * math.cos(pr))
        rot[name] = angles.get(name, rot[parent] + FIXED_ROTATION.get(name, 0.0))
    return pos, rot


def sole_points(pos, rot):
    pts = []
    for side in "RL":
        fx, fy = pos["foot" + side]
        r = math.radians(rot["foot" + side])
        for x, y in ((-2.5, -2.5), (5.2, -2.5)):
            pts.append((fx + x * math.cos(r) - y * math.sin(r), fy + x * math.sin(r) + y * math.cos(r)))
    return pts


def ground_lift(angles):
    """How far the pelvis must rise (or sink) so that the lowest sole point
    touches the ground."""
    pos, rot = world_of(angles)
    return SOLE_Y - min(y for _, y in sole_points(pos, rot))


class Node:
    def __init__(self, translation, rotation, slot="", enabled=True):
        self.translation = translation
        self.rotation = rotation
        self.slot = slot
        self.enabled = enabled


def build_nodes(limbs, names, grounded=False, extra_lift=0.0):
    """Node records (rotation relative to the parent) for the named nodes."""
    angles = absolute_angles(limbs)
    lift = (ground_lift(angles) if grounded else 0.0) + extra_lift
    _, rot = world_of(angles, lift)
    nodes = {}
    for name in names:
        parent = PARENT[name]
        tx, ty = REST[name]
        if name == "pelvis":
            ty += lift
        if name in FIXED_ROTATION:
            relative = FIXED_ROTATION[name]
        else:
            relative = rot[name] - (rot[parent] if parent else 0.0)
        nodes[name] = Node((tx, ty), relative, limbs.get("slots", {}).get(name, ""))
    return nodes


def default_nodes():
    nodes = {}
    for name, _, t, _ in SKELETON:
        nodes[name] = Node(t, FIXED_ROTATION.get(name, 0.0), enabled=(name != "barrier"))
    return nodes


# Arms and legs the poses share.
RELAXED_ARMS = dict(uaR=6, faR=16, hR=20, uaL=-6, faL=6, hL=8)
LOW_READY = dict(uaR=28, faR=82, hR=82, uaL=45, faL=95, hL=95)
STAND_LEGS = dict(thR=4, shR=2, thL=-4, shL=-6)
WIDE_LEGS = dict(thR=10, shR=4, thL=-9, shL=-12)

# Pose number: (name, description, nodes, data). Upper-body poses name only
# the upper body, so that the legs keep running under them; the standing and
# hanging poses of the lower channel name the whole figure.
ZAPPER_AIMS = {  # the left arm points at the aim band's middle
    "Forward": dict(torso=0, uaL=90, uaR=2, faR=30),
    "Down": dict(torso=-4, uaL=28, uaR=8, faR=35),
    "Up": dict(torso=4, uaL=152, uaR=-6, faR=24),
}
WEAPON_AIMS = {  # the right forearm carries the weapon; the left hand reaches the foregrip
    "Forward": dict(torso=0, uaR=40, faR=90, uaL=58, faL=98),
    "Down": dict(torso=-4, uaR=14, faR=35, uaL=30, faL=52),
    "Up": dict(torso=3, uaR=70, faR=145, uaL=84, faL=140),
    "StraightUp": dict(torso=8, uaR=125, faR=178, uaL=135, faL=176),
}


def data_text(**keys):
    if not keys:
        return ""
    parts = []
    for key in sorted(keys):
        value = keys[key]
        if isinstance(value, bool):
            value = "1" if value else "0"
        elif isinstance(value, str):
            value = "{" + value + "}"
        else:
            value = number(value)
        parts.append("%s: %s" % (key, value))
    return "< " + " ".join(parts) + " >"


def zap_pose(base):
    limbs = dict(base)
    limbs["torso"] = base.get("torso", 0) + 4  # the recoil leans the body back
    limbs["slots"] = {"zapper": "zapperZap"}
    return limbs


def make_poses():
    """The 37 poses in table order: (name, nodes, data)."""
    full = FULL_NODES
    upper = UPPER_NODES
    upper_zap = UPPER_NODES + ["zapper"]
    stand = dict(RELAXED_ARMS, **STAND_LEGS)
    stand_weapon = dict(LOW_READY, torso=-3, **WIDE_LEGS)
    hold = dict(torso=4, uaR=62, faR=100, hR=104, uaL=56, faL=94, hL=98)
    throw = dict(torso=-8, uaR=125, faR=135, hR=140, uaL=115, faL=128, hL=132)
    hold_zap = dict(hold, uaL=80, faL=88, hL=90, slots={"zapper": "zapperZap"})
    activate = dict(torso=-6, uaR=78, faR=96, hR=104, uaL=-8, faL=6, hL=8)
    switch_end = dict(torso=-4, uaR=165, faR=235, hR=240, uaL=30, faL=70, hL=70)
    exchange = dict(torso=-14, uaR=52, faR=62, hR=70, uaL=40, faL=90, hL=90)
    pick_up = dict(torso=-12, uaR=66, faR=78, hR=90, uaL=-4, faL=14, hL=16)
    grapple = dict(torso=0, head=25, uaR=172, faR=180, uaL=165, faL=178,
                   thR=4, shR=-4, ftR=-35, thL=-6, shL=-24, ftL=-45)

    track = dict(headTrack=True)
    hold_data = dict(headTrack=True, headTrackScale=0.6)
    weapon_data = dict(headTrack=True, foregrip=True)

    def both(name, limbs, nodes, data, **kw):
        """A pose and its side form (the same figure, marked as seen from the
        side)."""
        side = dict(data, facingSide=True)
        built = build_nodes(limbs, nodes, **kw)
        return [(name, built, data_text(**data)), (name + "Side", built, data_text(**side))]

    table = {}
    table[0] = ("player/stand/default", build_nodes(stand, full, grounded=True), data_text(**track))
    table[1] = ("player/stand/side", table[0][1], data_text(facingSide=True, **track))
    (table[2], table[5]) = both("player/hold/hold", hold, upper, hold_data)
    (table[3], table[6]) = both("player/hold/throw", throw, upper, hold_data)
    (table[4], table[7]) = both("player/hold/zap", hold_zap, upper_zap, hold_data)
    table[8] = ("player/activate/default", build_nodes(activate, upper),
                data_text(headTrack=True, headTrackScale=0.5))
    table[9] = ("player/activate/side", table[8][1], data_text(headTrack=True, headTrackScale=0.5, facingSide=True))
    for i, aim in enumerate(("Forward", "Down", "Up")):
        limbs = ZAPPER_AIMS[aim]
        (table[10 + i], table[13 + i]) = both("player/zapper/aim" + aim, limbs, upper, track)
        (table[16 + i], table[19 + i]) = both("player/zapper/zap" + aim, zap_pose(limbs), upper_zap, track)
    for i, aim in enumerate(("Forward", "Down", "Up", "StraightUp")):
        (table[22 + i], table[26 + i]) = both("player/weapon/aim" + aim, WEAPON_AIMS[aim], upper, weapon_data)
    table[30] = ("player/stand/weaponHold", build_nodes(stand_weapon, full, grounded=True), data_text(**weapon_data))
    table[31] = ("player/stand/weaponHoldSide", table[30][1], data_text(facingSide=True, **weapon_data))
    (table[32], table[33]) = both("player/weapon/switchEnd", switch_end, upper, {})
    table[34] = ("player/weapon/exchangeWeapon", build_nodes(exchange, upper), "")
    table[35] = ("player/weapon/pickUpWeapon", build_nodes(pick_up, upper), "")
    table[36] = ("player/grapple/default", build_nodes(grapple, full), "")
    return [table[i] for i in range(37)]


# --- Skeleton animations ------------------------------------------------------
# A running stride in eight keys, for the right leg (the left is half a cycle
# later): thigh, shin and foot angles. Key 0 is the heel strike.
RUN_LEGS = [(38, 20, 12), (22, -4, 0), (2, -18, 0), (-24, -34, -20),
            (-42, -72, -60), (-26, -112, -80), (14, -92, -50), (46, -20, -10)]
WALK_LEGS = [(24, 20, 14), (14, 6, 0), (2, -2, 0), (-12, -16, -6),
             (-22, -40, -30), (-10, -62, -30), (14, -40, -10), (26, 10, 6)]


def gait_keys(legs, arm_swing, elbow, torso, head, backward, weapon, bounce):
    """The eight keys of one cycle of a gait. Arms swing against the legs on
    their side; with a weapon they hold it at the ready and only bob."""
    keys = []
    for k in range(8):
        step = (8 - k) % 8 if backward else k
        r, l = legs[step], legs[(step + 4) % 8]
        limbs = dict(thR=r[0], shR=r[1], ftR=r[2], thL=l[0], shL=l[1], ftL=l[2])
        bob = math.cos(4 * math.pi * k / 8)
        limbs["torso"] = torso + 1.5 * bob
        limbs["head"] = head - 1.0 * bob
        if weapon:
            limbs.update(LOW_READY)
            limbs["uaR"] += 3 * bob
            limbs["uaL"] += 3 * bob
        else:
            limbs["uaR"] = -arm_swing * (r[0] - 4) / 40.0
            limbs["uaL"] = -arm_swing * (l[0] - 4) / 40.0
            limbs["faR"] = limbs["uaR"] + elbow
            limbs["faL"] = limbs["uaL"] + elbow
            limbs["hR"] = limbs["faR"] + 6
            limbs["hL"] = limbs["faL"] + 6
        # The pushing-off keys leave the ground a little.
        keys.append((limbs, bounce if k in (3, 7) else 0.0))
    return keys


def cycle(keys, period):
    """Keyframes of a looping cycle: the keys spread evenly over the period
    and the first repeated at the end, so that the loop closes."""
    frames = []
    step = period // len(keys)
    for i, (limbs, lift) in enumerate(keys + [keys[0]]):
        frames.append((i * step, build_nodes(limbs, FULL_NODES, grounded=True, extra_lift=lift)))
    return step * len(keys) + 1, frames


def make_animations():
    """The 11 animations in table order: (name, length, loop, data, frames)
    with frames a list of (frame, nodes)."""
    anims = []
    run_data = data_text(headTrack=True, headTrackScale=0.5)
    run_weapon = data_text(headTrack=True, headTrackScale=0.5, foregrip=True)
    walk_data = data_text(headTrack=True, headTrackScale=0.8)
    walk_weapon = data_text(headTrack=True, headTrackScale=0.8, foregrip=True)
    for name, legs, period, swing, elbow, torso, head, bounce, data, weapon_data in (
            ("run", RUN_LEGS, 480, 34, 88, -12, 6, 1.2, run_data, run_weapon),
            ("walk", WALK_LEGS, 800, 20, 22, -3, 2, 0.3, walk_data, walk_weapon)):
        for direction, backward in (("forward", False), ("backward", True)):
            lean = torso * (0.4 if backward else 1.0)
            for weapon, suffix, text in ((False, "", data), (True, "HoldWeapon", weapon_data)):
                keys = gait_keys(legs, swing, elbow, lean, head, backward, weapon, bounce)
                length, frames = cycle(keys, period)
                anims.append(("player/%s/%s%s" % (name, direction, suffix), length, True, text, frames))

    # The jump goes by the vertical speed: fraction 0 rising fastest, 0.5 the
    # top, 1 falling fastest.
    rising = dict(torso=-4, head=4, thR=70, shR=-10, ftR=-20, thL=-22, shL=-64, ftL=-55,
                  uaR=150, faR=168, hR=170, uaL=-40, faL=-16, hL=-12)
    top = dict(torso=0, head=0, thR=50, shR=-40, ftR=-20, thL=10, shL=-60, ftL=-40,
               uaR=110, faR=140, hR=145, uaL=70, faL=100, hL=104)
    falling = dict(torso=4, head=-6, thR=20, shR=8, ftR=8, thL=-8, shL=-22, ftL=-10,
                   uaR=138, faR=160, hR=162, uaL=118, faL=146, hL=150)
    jump_data = data_text(headTrack=True, headTrackScale=0.6)
    for suffix, arms, text in (("default", None, jump_data),
                               ("holdWeapon", LOW_READY, data_text(headTrack=True, headTrackScale=0.6, foregrip=True))):
        frames = []
        for frame, limbs in ((0, rising), (500, top), (1000, falling)):
            limbs = dict(limbs)
            if arms:
                limbs.update(arms)
            frames.append((frame, build_nodes(limbs, FULL_NODES)))
        anims.append(("player/jump/" + suffix, 1001, False, text, frames))

    # Reloading the crossbow: the right hand draws the string back to the hip
    # and returns; the left hand stays on the foregrip.
    ready = dict(torso=0, **LOW_READY)
    drawn = dict(ready, uaR=-24, faR=36, hR=40, torso=-3)
    frames = [(0, build_nodes(ready, UPPER_NODES)), (300, build_nodes(drawn, UPPER_NODES)),
              (600, build_nodes(ready, UPPER_NODES))]
    anims.append(("player/crossbow/reload", 601, False, data_text(foregrip=True), frames))

    order = ["run/forward", "run/forwardHoldWeapon", "run/backward", "run/backwardHoldWeapon",
             "walk/forward", "walk/forwardHoldWeapon", "walk/backward", "walk/backwardHoldWeapon",
             "jump/default", "jump/holdWeapon", "crossbow/reload"]
    by_name = {a[0]: a for a in anims}
    return [by_name["player/" + n] for n in order]


# --- Maps -------------------------------------------------------------------
# Limbs whose sprite reaches from its joint to the next joint even when a
# joint is moved (the left hand is moved onto a weapon's foregrip).
STRETCH_TARGETS = {"upperArmL": "forearmL", "forearmL": "wristL", "upperArmR": "forearmR", "forearmR": "wristR"}

# Rotations (relative to the parent) that a blend between two poses must not
# sweep through: elbows and knees only bend one way, and nothing turns over
# the top.
AVOID_ANGLES = {
    "torso": 180, "head": 180, "pelvis": 180,
    "upperArmR": 250, "upperArmL": 250,
    "forearmR": 270, "forearmL": 270,
    "wristR": 180, "wristL": 180,
    "thighR": 180, "thighL": 180,
    "shinR": 90, "shinL": 90,
    "footR": 180, "footL": 180,
}

# The off hand stays where it was while the right hand takes the other
# weapon from the back.
WEAPON_SWITCH_PRESERVE = ["upperArmL", "forearmL", "wristL"]


# --- Text forms -------------------------------------------------------------
def number(v):
    v = round(float(v), 4)
    if v == 0:
        v = 0.0
    text = ("%.4f" % v).rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def angle_text(degrees):
    d = degrees % 360.0
    return "d" + number(d if abs(d - 360.0) > 1e-9 else 0.0)


def braced(text):
    out = text.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}")
    return "{" + out.replace("\t", "\\t").replace("\n", "\\n") + "}"


def node_text(node):
    entries = []
    if not node.enabled:
        entries.append("enabled: 0")
    if node.slot:
        entries.append("slot: " + braced(node.slot))
    transform = []
    rot = node.rotation % 360.0
    if round(rot, 4) not in (0.0, 360.0):
        transform.append("rot: " + angle_text(node.rotation))
    tx, ty = node.translation[0] * POSE_UNITS, node.translation[1] * POSE_UNITS
    if round(tx, 4) != 0 or round(ty, 4) != 0:
        transform.append("trans: (%s,%s)" % (number(tx), number(ty)))
    if transform:
        entries.append("transform: < " + " ".join(transform) + " >")
    return "< " + " ".join(entries) + (" >" if entries else ">")


def pose_text(nodes, data, skeleton=SKELETON_NAME):
    head = []
    if data:
        head.append("data: " + braced(data))
    if skeleton:
        head.append("skel: " + braced(skeleton))
    lines = ["< " + " ".join(head) + " >", str(len(nodes))]
    for name in sorted(nodes):
        lines.append(braced(name))
        lines.append(node_text(nodes[name]))
    return "\n".join(lines) + "\n"


def skeleton_text():
    lines = [str(len(SKELETON))]
    for name, parent, _, depth in SKELETON:
        lines += [braced(name), braced(parent), number(depth)]
    return "\n".join(lines) + "\n" + pose_text(default_nodes(), "", "") + "{}\n"


def animation_text(length, loop, data, frames):
    lines = ["1" if loop else "0", braced(data), "0", "", str(length), braced(SKELETON_NAME)]
    names = sorted(frames[0][1])
    lines.append(str(len(names)))
    for name in names:
        lines.append(braced(name))
        lines.append(str(len(frames)))
        for frame, nodes in frames:
            lines.append(str(frame))
            lines.append("%d 0" % frame)
            lines.append(node_text(nodes[name]))
        lines.append("")
    return "\n".join(lines) + "\n"


def sprite_entry(name, file_base, canvas, glow, folder="player"):
    ox, oy = canvas.origin()
    fields = ["col " + braced("sprites/%s/%s.png" % (folder, file_base)), "dynLoad: 0"]
    if glow:
        fields.append("glow " + braced("sprites/%s/%sGlow.png" % (folder, file_base)))
    fields += ["origin: (%s,%s)" % (number(ox), number(oy)),
               "texDim: (%s,%s)" % (number(canvas.width * POSE_UNITS), number(canvas.height * POSE_UNITS)),
               "wrapRepeat: 0"]
    anchors = ""
    for key in sorted(canvas.anchors):
        ax, ay = canvas.anchors[key]
        anchors += " %s (%s,%s)" % (braced(key), number(ax), number(ay))
    return "%s < %s > %d%s" % (braced(name), " ".join(fields), len(canvas.anchors), anchors)


def path_map_entry(name, mapping):
    items = " ".join("%s %s" % (braced(k), braced(v)) for k, v in sorted(mapping.items()))
    return "%s %d %s" % (braced(name), len(mapping), items)


def path_array_entry(name, items):
    return "%s %d %s" % (braced(name), len(items), " ".join(braced(i) for i in items))


# --- Writing ----------------------------------------------------------------
def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


OWN_PREFIXES = ("{player/", "player/", "{mannequin/", "mannequin/")


def update_list(path, entries):
    """Replaces the generator's own entries (one line each, names beginning
    with "player/" or "mannequin/") in a resource list and keeps every other
    line. The new entries take the place of the first old one, so that a
    list the generator wrote before keeps its order; without old ones they
    go at the end."""
    lines = []
    if os.path.exists(path):
        with open(path) as f:
            lines = [line.rstrip("\n") for line in f]
    own = [i for i, line in enumerate(lines) if line.startswith(OWN_PREFIXES)]
    kept = [line for line in lines if not line.startswith(OWN_PREFIXES)]
    if own:
        at = own[0] - sum(1 for i in own if i < own[0])
        result = kept[:at] + entries + kept[at:]
    else:
        while kept and not kept[-1].strip():
            kept.pop()
        result = kept + entries
    while result and not result[-1].strip():
        result.pop()
    write_text(path, "\n".join(result) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: makePlayerFigure.py <data folder>")
    data = sys.argv[1]

    sprite_entries = []
    for name, file_base, canvas, glow in make_sprites():
        os.makedirs(os.path.join(data, "sprites", "player"), exist_ok=True)
        canvas.image.save(os.path.join(data, "sprites", "player", file_base + ".png"))
        if glow:
            glow.image.save(os.path.join(data, "sprites", "player", file_base + "Glow.png"))
        sprite_entries.append(sprite_entry(name, file_base, canvas, glow))
    for name, file_base, canvas, _ in make_mannequin_sprites():
        os.makedirs(os.path.join(data, "sprites", "mannequin"), exist_ok=True)
        canvas.image.save(os.path.join(data, "sprites", "mannequin", file_base + ".png"))
        sprite_entries.append(sprite_entry(name, file_base, canvas, None, "mannequin"))
    update_list(os.path.join(data, "sprites.spd"), sprite_entries)

    root = os.path.join(data, "animation")
    write_text(os.path.join(root, SKELETON_NAME + ".skl"), skeleton_text())
    update_list(os.path.join(data, "skeletons.skd"), [SKELETON_NAME])

    pose_names = []
    for name, nodes, text in make_poses():
        write_text(os.path.join(root, name + ".pos"), pose_text(nodes, text))
        pose_names.append(name)
    update_list(os.path.join(data, "poses.pod"), pose_names)

    anim_names = []
    for name, length, loop, text, frames in make_animations():
        write_text(os.path.join(root, name + ".kan"), animation_text(length, loop, text, frames))
        anim_names.append(name)
    update_list(os.path.join(data, "skeletonAnims.kad"), anim_names)

    update_list(os.path.join(data, "pathMaps.pma"), [
        path_map_entry("player/stretchTargetMap", STRETCH_TARGETS),
        path_map_entry("player/avoidAngleMap", {k: angle_text(v) for k, v in AVOID_ANGLES.items()}),
    ])
    update_list(os.path.join(data, "level", "paths.par"),
                [path_array_entry("player/weaponSwitchPreserveNodes", WEAPON_SWITCH_PRESERVE)])


if __name__ == "__main__":
    main()
