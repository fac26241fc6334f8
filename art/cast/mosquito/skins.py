"""The five looks of the mosquito."""

from dataclasses import dataclass
from math import cos, sin, tau

from kit.mesh import Mesh, join
from kit.palette import (CREAM, GOLD, INK, LEAF, ORANGE, PLUM, SKY, SLATE, STEEL, SUN, TEAL, TOMATO,
                         VIOLET, WHITE, faded)
from kit.shapes import bolt, cylinder, ellipsoid, extrude, heart, lathe, loft, spline, torus, tube

from .body import on_face
from .skeleton import HEAD, KNOT, bending


@dataclass
class Skin:
    body: str
    light: str
    limbs: str
    nose: str
    iris: str
    shoes: str
    stripes: tuple  # The second colour gives way to red.
    wing: list
    wing_rim: str
    membrane: tuple  # At the root and at the tip.
    bobble: Mesh
    trim: Mesh


def _around_neck(mesh):
    return mesh.turn(x=48).at(0, 1.9, 2.3).bind("Thorax")


def _streamer(colour, tip_colour, length, sway):
    """A ribbon that flutters behind the neck."""
    spine = [(sway * t, 5 * t - 6 * t * t * t, -length * t, 0.7 + 0.8 * t)
             for t in (0, 0.3, 0.6, 0.82, 1)]
    ribbon = loft([[(x + w * cos(a), y - 0.3 * sin(a), z) for a in (tau * i / 4 for i in range(4))]
                   for x, y, z, w in spine], colour)
    ribbon = ribbon.paint_faces(lambda p: tip_colour if p.z < -0.82 * length else None)
    return ribbon.bind(lambda p: bending("Scarf", "ScarfEnd", (-p.z - 3) / 4)).at(*KNOT)


def _scarf(colour, tip_colour):
    knot = ellipsoid(1.5, colour, 6, 4).at(*KNOT).at(0, 0.3, -0.8).bind("Thorax")
    return (_around_neck(torus(3.7, 1.25, colour, 12)) + _streamer(colour, tip_colour, 10.5, 2) +
            _streamer(colour, tip_colour, 8, -1.5) + knot)


def _tuft(colour):
    return (join(
        tube([(0, 0, 0), (x * 0.4, 2.2, -0.3), (x, 4.4 - abs(x) * 0.5,
                                                -1.5)], [0.9, 0.85, 0], colour)
        for x in (-2.1, 0, 2.1)).at(*HEAD).at(0, 4.4, -1.4).bind("Head"))


def _fur():
    return _around_neck(ellipsoid(1.9, CREAM, 6, 4).at(z=3.8).around(9))


def _fairy_trim():
    petals = ellipsoid((1.5, 0.5, 2.2), WHITE, 6, 3).at(z=4.4).around(7)
    loop = (lathe([(0.4, 0), (1.7, 2.6), (1.2, 3.6), (0, 3.8)], TEAL, 6).scale(1, 1,
                                                                               0.55).turn(z=-75))
    bow = (loop.mirrored() + ellipsoid(1, SUN, 6, 4)).at(*HEAD).at(0, 1.6, -5.6)
    return _around_neck(petals) + bow.bind("Head")


def _vampire_trim():
    angles = [tau * (0.22 + 0.07 * i) for i in range(9)]
    collar = loft([[(r * sin(a), y + spike * (i % 2 == 0), r * cos(a))
                    for i, a in enumerate(angles)]
                   for r, y, spike in ((3.6, -0.6, 0), (7.2, 1.6, 1.4))], TOMATO, caps=False)
    del collar.faces[0]
    fang = cylinder(0.55, 1.5, WHITE, 6, top=0).turn(x=170).at(*on_face(1.6, -3, 0.3))
    return (_around_neck(collar + collar.inside_out()) + fang.mirrored().bind("Head") + _tuft(INK))


def _robot_trim():
    ear = cylinder(1.9, 1.3, ORANGE, 8, bevel=0.4).turn(z=-90).at(*HEAD).at(5.8, 0, -0.6)
    bow = extrude([(0.3, 0), (0.3, 3), (2, 2.4), (3.2, 3.4), (3, 5.4), (1.4, 5.8), (0, 4.8),
                   (-1.4, 5.8), (-3, 5.4), (-3.2, 3.4), (-2, 2.4), (-0.3, 3), (-0.3, 0)], 0.7, GOLD)
    key = bow.turn(x=-30).at(0, 3, -1.6)
    return (_around_neck(torus(3.6, 1, SLATE, 10)) + ear.mirrored().bind("Head") +
            key.bind("Thorax"))


def _smooth(*points):
    return spline([*points, points[0]], 3)[:-1]


def skins():
    ball = ellipsoid(1.35, WHITE, 8, 5)
    return [
        Skin("#4C7DF0", "#9CD2FF", "#2B2A66", "#FFB347", "#2FA8E8", TOMATO, ("#35399E", CREAM),
             _smooth((0, 0), (7, 2.9), (14.5, 3.8), (18.5, 1), (15.5, -2.9), (7, -2.6)), WHITE,
             (faded("#8FD8FF", 0.4), faded("#E4F7FF", 0.62)), ball.paint(SUN),
             _scarf(TOMATO, SUN) + _tuft("#35399E")),
        Skin("#FFB81F", "#FFE68A", "#43281C", "#6B3F22", "#A8621E", LEAF, ("#3B2418", SUN),
             _smooth((0, 0), (6, 3.8), (12.5, 5), (16, 1), (13, -3.8), (6, -3)), CREAM,
             (faded(SUN, 0.35), faded(WHITE, 0.62)), ball.paint("#43281C"),
             _fur() + _tuft("#43281C")),
        Skin("#FF7DB4", "#FFD6E6", "#8A2F78", "#FFE08A", TEAL, VIOLET, ("#B45CE0", "#FFEAF4"),
             _smooth((0, 0), (5, 5.4), (14, 8.6), (17.5, 4.4), (15.4, 0), (14, -4.6), (7, -4)),
             "#FFD0F0", (faded("#6FF0E0", 0.55), faded("#E067FF", 0.75)),
             extrude(heart(1.9, 12), 1.2, TOMATO, 0.35), _fairy_trim()),
        Skin("#6A4BA8", "#D9CCF5", INK, "#D9CCF5", TOMATO, INK, (PLUM, "#9CF06A"), [(0, 0.6),
                                                                                    (4, 4.2),
                                                                                    (9, 6.6),
                                                                                    (14, 5.6),
                                                                                    (19.5, 1.6),
                                                                                    (16.2, 1),
                                                                                    (14.6, -0.8),
                                                                                    (14.4, -3.6),
                                                                                    (11.8, -1.9),
                                                                                    (9.4, -2.2),
                                                                                    (7.6, -4.6),
                                                                                    (5.8, -2.2),
                                                                                    (3.4, -1.2),
                                                                                    (0, -0.8)],
             PLUM, (faded("#C2306B", 0.75), faded(VIOLET, 0.75)),
             cylinder(1.2, 2.8, TOMATO, 6, top=0).turn(z=-40).at(-0.4, -0.4), _vampire_trim()),
        Skin(STEEL, "#F2F7FF", "#3C4460", GOLD, "#19E0C0", ORANGE, (SLATE, "#6DF5E4"),
             [(0, 0.7), (6, 3.6), (15, 4.2), (19.5, 2), (16.5, -1.8), (10, -3.4), (5, -2.6),
              (0, -0.7)], "#B6FFF5", (faded(SKY, 0.5), faded("#19E0C0", 0.55)),
             extrude(bolt(5), 0.8, SUN).at(y=1.2), _robot_trim()),
    ]
