"""Baths, basins and laundry."""

from math import cos, sin, tau
from random import Random

from kit.palette import CREAM, GOLD, INK, SKY, SLATE, STEEL, TOMATO, WHITE, WOOD, mix, shade
from kit.shapes import cylinder, ellipsoid, extrude, lathe, loft, oval, rounded, sheet, torus, tube
from piece import at_corners, block, collider, cushion, diced, group, panel, solid

from .clutter import ball, basket, cup, patch, rod

WATER = "#7FD8F2"


def tap(metal=STEEL):
    spout = tube([(0, 0, 0), (0, 0.45, 0), (0, 0.62, 0.2), (0, 0.45, 0.42)], 0.06, metal, 6, 2)
    return solid(spout, [
        group(cylinder(0.07, 0.18, metal, 6),
              ball(0.1, colour, 6).at(y=0.22)).at(x) for x, colour in ((0.3, TOMATO), (-0.3, SKY))
    ],
                 )


def foam(count, length, width, seed):
    dice = Random(seed)
    return group(
        ball(dice.uniform(0.18, 0.38), WHITE, 10).at(dice.gauss(0, length /
                                                                4), dice.uniform(0, 0.14),
                                                     dice.uniform(-1, 1) * width / 2)
        for _ in range(count))


def tub(colour, feet=GOLD):
    """Six long in x, with water up to y = 1.55."""

    def ring(size, y):
        return [(x * (0.45 + 0.55 * size), y + 0.05 * max(0, x)**2 * (y > 1.6), -z * size)
                for x, z in rounded(6, 2.8, 1.3, 5)]

    outside = loft([ring(0.45, 0.45), ring(0.75, 0.65), ring(0.88, 1.15), ring(0.92, 1.72)], colour)
    rim = loft([
        ring(0.92, 1.7),
        ring(1.02, 1.72),
        ring(1.03, 1.85),
        ring(0.94, 1.93),
        ring(0.84, 1.85),
        ring(0.8, 1.5),
    ], WHITE, False,
               )
    water = diced(sheet(rounded(5.4, 2.3, 1.1, 5), WATER).turn(x=-90), 0.6).at(y=1.55)
    outside.faces.pop()
    foot = tube([(0, 0.1, 0), (0, 0.3, 0), (0, 0.75, 0)], [0.2, 0.11, 0.28], feet, 8)
    return group(outside, rim, water, at_corners(solid(foot), 3.6, 1.5),
                 collider(5.6, 1.35, 2.6).at(y=0.5),
                 collider(0.6, 0.5, 1.6).at(2.7, 1.8),
                 tap(feet).scale(1.3).turn(y=90).at(-2.9, 1.88),
                 )


def basin(colour=WHITE, metal=STEEL):
    bowl = lathe([(0.35, 0), (0.68, 0.15), (0.8, 0.42), (0.74, 0.46), (0.6, 0.24), (0, 0.14)],
                 colour, 16).scale(1.1, 1, 0.75)
    return group(solid(bowl), tap(metal).scale(1.25).at(z=-0.68))


def toothbrushes(colour):
    brush = rod((0, 0.1, 0), (0, 0.7, 0.14), 0.025, TOMATO, 4) + ball(
        (0.04, 0.09, 0.05), WHITE, 5).at(0, 0.66, 0.18)
    return group(cup(0.15, 0.38, colour, INK, 8), brush.around(2))


def toilet(lid):
    bowl = lathe([(0.5, 0), (0.42, 0.15), (0.42, 0.45), (0.68, 0.8), (0.72, 1.05)], WHITE,
                 14).scale(0.9, 1, 1.2)
    seat = (lathe([(0.74, 0), (0.76, 0.1), (0.62, 0.18), (0, 0.22)], lid, 14).scale(0.9, 1,
                                                                                    1.2).at(y=1.05))
    roll = cylinder(0.2, 0.34, WHITE, 10, 0.03)
    return group(
        solid(bowl, seat).at(z=1.3),
        solid(
            block(1.5, 1.3, 0.65, WHITE, 0.14, 2).at(0, 1, 0.33),
            block(0.7, 1.05, 0.9, WHITE, 0.1).at(z=0.5),
            block(1.62, 0.16, 0.75, WHITE, 0.06).at(0, 2.28, 0.375),
        ),
        ball((0.16, 0.05, 0.05), GOLD, 6).at(0.45, 2.05, 0.7), roll.at(-0.4, 2.44, 0.35),
        roll.at(0.05, 2.44, 0.38),
    )


def towel(width, length, colour):
    """Hangs from y = 0."""
    return group(
        cushion(width, length, 0.2, colour, 0.1, 1).at(y=0.1 - length),
        [patch(width - 0.16, 0.09, WHITE).at(0, y - length, 0.115) for y in (0.34, 0.52)],
    )


def towel_rail(colours, metal=STEEL):
    half = len(colours) * 0.65 + 0.15
    bar = tube([(-half, 0, 0), (-half, 0, 0.25), (half, 0, 0.25), (half, 0, 0)], 0.05, metal)
    return solid(bar, [
        towel(1.1, 1.7 - 0.3 * (i % 2), colour).at(1.3 * (i + 0.5 - len(colours) / 2), 0, 0.25)
        for i, colour in enumerate(colours)
    ],
                 )


def washing_machine(colour, things=()):
    porthole = group(
        torus(0.62, 0.11, STEEL, 16).turn(x=90),
        ellipsoid((0.58, 0.1, 0.58), SKY, 12).turn(x=90).gradient("#2A70C0", "#BDEBFA"),
    )
    return group(solid(block(2.2, 2.4, 2, colour, 0.12, 2)), porthole.at(0, 1.05, 1.02),
                 panel(1.9, 0.34, 0.04, CREAM, 0).at(0, 2.08, 1), [
                     ball(0.1, tint, 6).at(x, 2.08, 1.05)
                     for x, tint in ((0.65, SLATE), (-0.35, TOMATO), (-0.65, SKY))
                 ],
                 group(things).at(y=2.4),
                 )


def laundry(colours):
    heap = [
        ball((0.42, 0.26, 0.36), colour).at(0.3 * sin(tau * i / 3), 1.5, 0.3 * cos(tau * i / 3))
        for i, colour in enumerate(colours)
    ]
    return group(basket(0.85, 1.6), heap)


def shirt(colour):
    half = [(0.16, 0), (0.45, 0), (0.8, -0.35), (0.58, -0.56), (0.44, -0.42), (0.44, -1.2)]
    return extrude(half + [(-x, y) for x, y in half[::-1]] + [(0, -0.14)], 0.06, colour) + sheet(
        oval(0.18), WHITE).at(0, -0.55, 0.036)


def sock(colour):
    foot = tube([(0, 0, 0), (0, -0.25, 0), (0, -0.6, 0), (0.15, -0.74, 0), (0.38, -0.78, 0)],
                [0.12, 0.12, 0.13, 0.13, 0.09], colour,
                )
    return foot.paint_faces(lambda p: WHITE if p.y > -0.2 else None).scale(1, 1, 0.4)


def clothes_line(length, things, sag=0.45):

    def height(x):
        return -sag * (1 - (2 * x / length)**2)

    places = [length * 0.8 * ((i + 0.5) / len(things) - 0.5) for i in range(len(things))]
    line = tube([(x, height(x), 0) for x in (length * (i / 12 - 0.5) for i in range(13))], 0.02,
                CREAM, 4)
    return group(line, [
        group(solid(thing),
              block(0.07, 0.26, 0.1, WOOD, 0).at(y=-0.14)).at(x, height(x))
        for x, thing in zip(places, things)
    ],
                 )


def airer(colours):
    frame = tube([(1.5, 0, 0.9), (1.5, 2.5, 0), (1.5, 0, -0.9)], 0.05, WHITE).mirrored()
    return group(
        frame, rod((-1.5, 2.45, 0), (1.5, 2.45, 0), 0.05, WHITE),
        collider(0.15, 2.4, 1).at(1.5).mirrored(),
        [rod((-1.5, 0.6, z), (1.5, 0.6, z), 0.04, WHITE) for z in (-0.68, 0.68)],
        [solid(towel(1.15, 1.3, colour).at(x, 2.45)) for x, colour in zip((-0.68, 0.68), colours)],
    )


def scales(colour):
    return solid(block(1.1, 0.18, 1.25, colour, 0.08),
                 cylinder(0.26, 0.2, WHITE, 12).at(z=-0.28),
                 block(0.03, 0.21, 0.2, TOMATO, 0).at(z=-0.34),
                 )


def bubbles(count, seed):
    """Soap bubbles that drift up from the origin."""
    dice = Random(seed)
    return group(
        ball(dice.uniform(0.09, 0.2), WHITE, 12).gradient(mix(
            SKY, WHITE, 0.45), shade("#FFE8F6", 1.1)).at(dice.uniform(-1.8, 1.8), 2.4 * i /
                                                         count, dice.uniform(-0.6, 0.6))
        for i in range(count))
