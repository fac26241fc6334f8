"""The things that the mosquito throws. Each is about 1 across here and flies along +z."""

from math import sin

from kit.mesh import Mesh, join
from kit.palette import (CREAM, GOLD, INK, LEAF, ORANGE, PINK, SKY, SLATE, STEEL, SUN, TOMATO,
                         VIOLET, WHITE, WOOD, mix, shade)
from kit.shapes import (box, cylinder, dome, ellipsoid, extrude, lathe, oval, sheet, star, text,
                        torus, tube)


def paper():
    nose, fold, tip, keel = (0, 0, 0.6), (0.06, 0.05, -0.45), (0.48, 0.13, -0.5), (0, -0.2, -0.42)
    stripe = [(0.33, 0.102, -0.482), (0.41, 0.117, -0.492)]
    panels = (((fold, stripe[0]), WHITE), (stripe, SKY), ((stripe[1], tip), WHITE), ((keel, fold),
                                                                                     "#C9D8F2"))
    half = join(Mesh.of([nose, *edge], [(0, 2, 1)], colour) for edge, colour in panels)
    return (half + half.inside_out().at(y=-0.012)).mirrored()


def pencil():
    profile = [(0.08, -0.6), (0.125, -0.56), (0.125, -0.44), (0.135, -0.44), (0.135, -0.32),
               (0.125, -0.32), (0.125, 0.28), (0.05, 0.5), (0, 0.63)]
    stick = lathe(profile, PINK, 8).banded((-0.441, STEEL), (-0.319, SUN), (0.28, "#F5D3A0"),
                                           (0.5, INK))
    return stick.paint_faces(lambda p: ORANGE if -0.3 < p.y < 0.28 and (p.x * p.z > 0) ==
                             (abs(p.x) > abs(p.z)) else None).turn(x=90)


def egg():

    def taper(p):
        return p.x * (1 - 0.32 * p.y), p.y, p.z * (1 - 0.32 * p.y)

    freckles = join(
        dome((r, 0.012, r), "#D9955A", 8, 1).at(y=0.495).turn(x=pitch).turn(y=yaw)
        for i, (pitch, yaw) in enumerate((40 + 23 * (i % 5), 97 * i) for i in range(15))
        for r in [0.035 + 0.016 * (i % 3)])
    shell = ellipsoid(0.5, WHITE, 18, 12).gradient("#F7D2A4", "#FFF8EA")
    return (shell + freckles).scale(0.78, 1, 0.78).warp(taper)


def clock():
    case = lathe([(0.3, -0.16), (0.4, -0.1), (0.42, 0.1), (0.38, 0.17), (0.33, 0.17), (0.32, 0.12)],
                 TOMATO, 20).turn(x=90)
    marks = sheet(oval(0.018, 0.035, 4), INK).at(0, 0.26, 0.18).around(12, "z")
    hands = join(
        box((0.04, length, 0.02), INK).at(0, length / 2 - 0.02, 0.185).turn(z=angle)
        for length, angle in ((0.18, -55), (0.25, 55)))
    bell = (dome((0.19, 0.16, 0.19), SUN) + cylinder(0.19, 0.02, GOLD, 12).at(y=-0.02) +
            cylinder(0.035, 0.3, STEEL, 6).at(y=-0.1)).at(y=0.46).turn(z=34)
    foot = cylinder(0.06, 0.16, GOLD, 6, top=0.035).at(y=-0.53).turn(z=32)
    return (case + sheet(oval(0.32, sides=20), WHITE).at(z=0.174) + marks + hands +
            (bell + foot).mirrored() + box((0.12, 0.06, 0.06), STEEL).at(y=0.5)).scale(0.9)


def axe():
    handle = tube([(0, -0.52, -0.08), (0, -0.3, -0.03), (0, 0.1, -0.07), (0, 0.52, -0.06)],
                  [0.08, 0.06, 0.06, 0.065], WOOD, 8, 2).banded((-1, SKY), (-0.3, WOOD))
    blade = [(0.36, 0.56), (0.43, 0.42), (0.45, 0.27), (0.42, 0.12), (0.34, 0)]
    head = extrude([(-0.22, 0.42), (0.08, 0.42), (0.27, 0.51), (0.31, 0.27), (0.25, 0.05),
                    (0.08, 0.17), (-0.22, 0.17)], 0.18, TOMATO, 0.03)
    edge = extrude([(0.24, 0.48), *blade, (0.22, 0.08)], 0.12, "#EAF2FF", 0.03)
    return handle + (head + edge).turn(y=-90)


def _lit_fuse(x, y):
    spark = extrude(star(0.15, 0.06, 6), 0.03, lambda p: mix(SUN, ORANGE, p.length / 0.3))
    return (tube([(0, 0, 0), (0.02, 0.12, 0), (0.14, 0.2, 0)], 0.025, CREAM, 6, 2) +
            (spark + spark.scale(0.7).turn(y=90)).at(0.17, 0.21)).at(x, y)


def tnt():
    stick = cylinder(0.16, 0.8, TOMATO, 10, bevel=0.03).banded((0.79, "#FFB59E")).at(0, -0.5, -0.17)
    label = extrude([(-0.23, 0.255), (0.23, 0.255), (0.34, 0.06), (0.11, -0.34), (-0.11, -0.34),
                     (-0.34, 0.06)], 0.3, SUN).scale(1.07).turn(x=90).at(y=-0.1)
    letters = text("TNT", 0.15, INK, 0.022).at(0, -0.1, 0.28)
    return (stick.around(3) + label + letters + _lit_fuse(0, 0.27))


def grenade():
    studs = join(
        box((0.2 * r / 0.3, 0.17, 0.12), LEAF, 0.035).turn(x=-y * 110).at(0, y, r).around(8)
        for y, r in ((-0.19, 0.245), (0, 0.3), (0.19, 0.245)))
    core = ellipsoid((0.31, 0.4, 0.31), shade(LEAF, 0.4), 10, 6)
    lever = extrude([(-0.1, 0.52), (0.2, 0.5), (0.4, 0.22), (0.44, -0.05), (0.39, -0.05),
                     (0.34, 0.2), (0.17, 0.43), (-0.1, 0.44)], 0.13, TOMATO)
    pin = torus(0.12, 0.025, SUN, 10, 4).turn(x=90).at(-0.22, 0.38, 0.05)
    return (core + studs + cylinder(0.12, 0.16, STEEL, 8).at(y=0.32) + lever + pin).at(y=-0.05)


def disco():
    tints = (WHITE, STEEL, SKY, "#D9E4FF", VIOLET, WHITE, PINK, STEEL, "#8FF0E8")
    ball, tiles = ellipsoid(0.46, WHITE, 16, 10), []
    for index, face in enumerate(ball.faces):
        corners = [ball.points[i] for i in face]
        centre = sum(corners[1:], corners[0]) / len(corners)
        tiles.append(
            Mesh.of([p.lerp(centre, 0.12) for p in corners], [tuple(range(len(face)))],
                    tints[int(abs(sin(index * 12.9)) * 97) % len(tints)]))
    hook = cylinder(0.09, 0.07, GOLD, 8) + torus(0.07, 0.02, GOLD, 8, 4).turn(x=90).at(y=0.12)
    return join(tiles) + ball.scale(0.985).paint(SLATE) + hook.at(y=0.44)
