"""Heads. The features are drawn on the skull once for each expression, which gives the morphs."""
from dataclasses import dataclass, replace

import numpy as np

from . import fields as F
from .sculpt import sculpt
from .surface import Surface, join, rgb, sheet, strand
from .vectors import X, Y, Z, around, euler, glow, mix, ramp, unit, vec

INK, WHITE, THROAT, TONGUE, BLUSH = "#2A1626", "#FFFDF8", "#5A1428", "#F2687A", "#F0605A"
EYE_AT, MOUTH_HEIGHT = vec(0.2, 0.035), -0.265


@dataclass
class Expression:
    """Lids are in eye radii above the eye's centre; the rest is in units on the face."""
    upper_lid: float = 0.8
    lower_lid: float = -0.9
    lid_slant: float = 0.0
    eye_bulge: float = 1.0
    brow_lift: float = 0.0
    brow_slant: float = 0.0
    mouth_width: float = 0.135
    corners: float = 0.04
    upper_lip: float = 0.0
    lower_lip: float = 0.003
    teeth: float = 0.003  # Never zero: a face with no area cannot keep its normals.
    tongue: float = 0.003
    cheeks: float = 0.0
    jaw: float = 0.0


MORPHS = {
    "Blink": dict(upper_lid=-0.36, lower_lid=-0.3, eye_bulge=-0.1, brow_lift=-0.015),
    "Smile": dict(lower_lid=-0.66, brow_lift=0.025, mouth_width=0.18, corners=0.075,
                  upper_lip=0.008, lower_lip=0.092, teeth=0.034, tongue=0.034, cheeks=0.025,
                  jaw=0.015),
    "Angry": dict(upper_lid=0.4, lower_lid=-0.72, lid_slant=0.5, brow_lift=-0.06, brow_slant=0.062,
                  mouth_width=0.16, corners=-0.055, upper_lip=0.025, lower_lip=0.05, teeth=0.062),
    "Open": dict(mouth_width=0.105, corners=-0.05, upper_lip=0.03, lower_lip=0.115, teeth=0.022,
                 tongue=0.055, jaw=0.055),
}


@dataclass
class Face:
    """Everything here is in head space, whose origin is the middle of the skull."""
    skin: str
    iris: str
    brow: str
    lips: str = None
    width: float = 0.49
    jaw: tuple = (0.4, 0.33)
    nose: tuple = (0.07, 0.058, 0.07)
    eye: tuple = (0.122, 0.146)
    brow_width: float = 0.026
    lashes: bool = False
    blush: float = 0.4
    beard: object = None

    def skull(self):
        return F.blend(0.12, F.ball((0, 0.03, -0.02), (self.width, 0.51, 0.49)),
                       F.ball((0, -0.19, 0.07), (*self.jaw, 0.39)),
                       F.both_sides(F.ball((self.jaw[0] - 0.18, -0.17, 0.24), 0.16)))

    def at(self, across, up, lift=0.0):
        """Points on the face, `lift` above it."""
        across, up, lift = np.broadcast_arrays(*np.atleast_1d(across, up, lift))
        rays = unit(
            np.column_stack([across, up,
                             np.sqrt(np.maximum(0.27 - across**2 - up**2, 0.01))]))
        front = F.blend(0, self.skull(), self.beard) if self.beard else self.skull()
        return F.emerge(front, np.zeros(3), rays) + rays * lift[:, None]

    def head(self, neck, hidden_by):
        """The skin of the head and neck, less what lies deep inside `hidden_by`."""
        tip = self.at(0, -0.115)[0] + Z * self.nose[2] * 0.35
        nose = F.blend(
            0.03, F.ball(tip, self.nose),
            F.both_sides(F.ball(tip + vec(0.75, -0.3, -0.45) * self.nose, self.nose[1] * 0.62)))
        ear_at, ear_turn = vec(self.width + 0.025, -0.07, 0), euler(0, -28, -10)
        ear = F.carve(0.025, F.ball(ear_at, (0.09, 0.125, 0.055), ear_turn),
                      F.ball(ear_at + (0.0, 0, 0.055), (0.045, 0.07, 0.04), ear_turn))
        throat = F.limb([(0, -0.3, -0.07), (0, -0.62, -0.07), (0, -0.9, -0.07)],
                        [neck, neck, neck + 0.03])
        shape = F.blend(0.04, self.skull(), nose, F.both_sides(ear), throat)
        skin = sculpt(shape, self.skin, 1000,
                      [F.above(-0.8), F.outside(F.grown(hidden_by, -0.035))], cell=0.016,
                      symmetric=True, evenness=0.002)
        # Normals tipped upward keep the lower face out of the shade of a high sun.
        skin.normals = unit(skin.normals +
                            np.outer(glow(skin.points, (0, -0.3, 0.4), 0.6), Y * 0.45))
        cheek = self.at(0.3, -0.16)[0]
        return skin.tinted(
            BLUSH,
            F.both_sides(lambda p: self.blush * np.maximum.reduce([
                glow(p, cheek, 0.19), 0.8 * glow(p, tip + Z * 0.05, 0.15), 0.7 * glow(
                    p, ear_at, 0.14)
            ])))

    def _on_eye(self, x, y, dome, lift):
        """x and y are in eye radii; x grows towards the ear."""
        return self.at(EYE_AT[0] + x * self.eye[0], EYE_AT[1] + y * self.eye[1],
                       lift + dome * (1 - np.minimum((x * x + y * y) / 1.15, 1)))

    def _disc(self, centre, rings, look, lift, sides):
        cos, sin = around(sides)
        squash = self.eye[0] / self.eye[1] if rings[0][0] < 1 else 1
        rows = [
            self._on_eye(centre[0] + cos * r,
                         centre[1] + sin * r * mix(squash, 1, 0.5), 0.03 * look.eye_bulge,
                         lift * max(look.eye_bulge, 0))[:sides if r else 1] for r, _ in rings
        ]
        return sheet(rows, [colour for _, colour in rings], wrap=True)

    def eye_white(self, look):
        return self._disc((0, 0), [(1, "#DDD6E4"), (0.68, WHITE), (0, WHITE)], look, 0.003, 16)

    def eye_iris(self, look, side):
        """Both glints sit on the same side of their eyes, as from one light."""
        iris = rgb(self.iris)
        rings = [(0.68, iris * 0.3), (0.58, iris), (0.37, iris), (0.35, INK), (0, INK)]
        disc = self._disc((-0.12, -0.02), rings, look, 0.009, 14)
        disc = disc.tinted(INK, lambda p: 0.7 * ramp(p[:, 1], 0.0, 0.12))
        return disc + self._disc((-0.12 + 0.24 * side, 0.24), [(0.17, WHITE),
                                                               (0, WHITE)], look, 0.012, 7)

    def eyelids(self, look):
        angles = np.linspace(np.pi, 0, 9)
        x, arc = np.cos(angles) * 1.07, np.sin(angles)
        top, bottom = arc * (look.upper_lid + look.lid_slant * x), arc * look.lower_lid

        def lid(low, high, colour, shares, dome):
            rows = [self._on_eye(x, mix(low, high, t), dome, 0.005) for t in shares]
            skin = sheet(rows, colour)
            return Surface(skin.points, skin.faces, skin.colours,
                           F.normals(self.skull(), skin.points))

        shade = rgb(self.skin) * (0.9, 0.78, 0.78)
        edge = self._on_eye(x, top, 0.048, 0.007)
        widths = [0.005, 0.012, 0.014, 0.012, 0.007]
        if self.lashes:
            edge[-1] = self._on_eye(1.3, 0.3, 0, 0.02)
            widths = [0.005, 0.013, 0.018, 0.023, 0.006]
        return join([
            lid(top, arc * 1.08, [shade, shade, self.skin, self.skin], (0, 0.35, 0.7, 1), 0.048),
            lid(-arc * 1.08, bottom, [self.skin, shade], (0, 1), 0.038),
            strand(edge, widths, INK, 4, up=Z)
        ])

    def eyebrow(self, look):
        t = np.linspace(-1, 1, 5)
        height = EYE_AT[1] + self.eye[1] + 0.055 + look.brow_lift + look.brow_slant * t
        path = self.at(0.195 + 0.11 * t, height + 0.03 * (1 - t * t) - 0.012 * t, 0.022)
        return strand(path, self.brow_width * vec(0.85, 1.05, 0.5), self.brow, 5, flat=0.7,
                      up=unit(path[2]))

    def mouth(self, look):
        angles = np.linspace(np.pi - 0.1, 0.1, 13)
        t, arc = np.cos(angles), np.sin(angles)
        x = t * look.mouth_width
        line = MOUTH_HEIGHT - 0.012 + look.corners * t * t
        top, bottom = line + look.upper_lip * arc, line - look.lower_lip * arc

        def band(low, high, colour, lift, rows=2):
            strip = sheet([self.at(x, mix(low, high, s), lift) for s in np.linspace(0, 1, rows)],
                          colour)
            # Facing the light keeps the teeth white, though the mouth looks down.
            strip.normals[:] = unit((0, 0.5, 1))
            return strip

        outline = np.vstack([self.at(x, top, 0.012), self.at(x, bottom, 0.012)[-2:0:-1]])
        fullness = np.concatenate([arc * 0.7, arc[-2:0:-1]]) * (0.012 if self.lips else 0.002)
        return join([
            band(bottom, top, THROAT, 0.007, 3),
            band(top - look.teeth * arc**0.7, top, WHITE, 0.014),
            band(bottom, bottom + look.tongue * arc**3, TONGUE, 0.013),
            strand(outline, 0.007 + fullness, self.lips or rgb(self.skin) * (0.5, 0.24, 0.24), 3,
                   flat=0.8, up=unit, loop=True)
        ])


def flexed(surface, look):
    """Lifts the cheeks and drops the chin, carrying along whatever is drawn on them."""
    p = surface.points
    cheeks = glow(abs(p[:, :1]) * X + p * (0, 1, 1), (0.3, -0.2, 0.36), 0.26)
    chin = ramp(p[:, 1], -0.2, -0.48) * ramp(p[:, 2], -0.05, 0.25) * ramp(p[:, 1], -0.85, -0.65)
    shift = look.cheeks * cheeks[:, None] * (Y * 0.7 + unit(p) * 0.8) - look.jaw * np.outer(chin, Y)
    return surface.moved(shift)


def expressions(draw):
    """What `draw(expression)` gives at rest, and how far each morph moves its points."""
    looks = [Expression()] + [replace(Expression(), **change) for change in MORPHS.values()]
    rest, *morphed = (flexed(draw(look), look) for look in looks)
    return rest, np.stack([each.points - rest.points for each in morphed], axis=1)
