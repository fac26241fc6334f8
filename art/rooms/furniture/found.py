"""Lost and found things at the size that a mosquito sees them."""

from math import cos, sin, tau

from kit.mesh import join
from kit.palette import CREAM, GOLD, INK, LEAF, NAVY, PINK, STEEL, SUN, TOMATO, WHITE, mix, shade
from kit.shapes import (box, cylinder, ellipsoid, extrude, lathe, loft, oval, rounded, sheet, star,
                        torus, tube)
from piece import block, collider, cushion, glow, group, lamp, round_collider, slat, solid, spread

from .clutter import ball, flame, patch, rod
from .pictures import stacked

PALE_WOOD = "#F0CC94"
PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, 1), (-1, 1), (1, -1)],
    5: [(-1, -1), (1, 1), (-1, 1), (1, -1), (0, 0)],
}


def button(radius, colour):
    profile = [(0.94, 0), (1, 0.05), (1, 0.13), (0.95, 0.18), (0.86, 0.18), (0.8, 0.15),
               (0.55, 0.15), (0.3, 0.15), (0, 0.15), ]
    holes = (sheet(oval(0.09, sides=10), shade(colour, 0.15)).turn(x=-90).at(0.2, 0.156,
                                                                             0.2).around(4))
    face = lathe(
        profile, colour,
        28).paint_faces(lambda p: shade(colour, 0.55) if 0.79 < p.xz.length < 0.86 else None)
    return group(face, holes, round_collider(1, 0.15)).scale(radius)


def spool(radius, height, thread):
    turns = round(height / 0.07)
    wound = lathe([(radius * (0.78 + 0.035 * (i % 2)), 0.1 + (height - 0.2) * i / turns)
                   for i in range(turns + 1)], thread, 14, False,
                  ).paint(lambda p: shade(thread, 1.1 if p.xz.length > radius * 0.8 else 0.72))
    end = lathe([(radius * 0.75, -0.16), (radius, -0.07), (radius, -0.02), (radius * 0.94, 0),
                 (radius * 0.5, 0), (radius * 0.2, 0), (radius * 0.18, -0.1), ], PALE_WOOD, 18,
                )
    return group(wound, end.at(y=height), end.scale(1, -1, 1), round_collider(radius, height))


def thimble(radius, colour=STEEL):
    """Open end up."""
    profile = [(0.45, 0), (0.72, 0.15), (0.82, 0.8), (0.92, 1.5), (1.04, 1.55), (1.04, 1.72),
               (0.88, 1.72), (0.84, 1.5), (0, 1.5), ]
    dimples = [
        sheet(oval(0.07, sides=6), shade(colour,
                                         0.5)).at(0, y, 0.71 + y * 0.15).around(12).turn(y=15 * row)
        for row, y in enumerate((0.4, 0.68, 0.96, 1.24))
    ]
    return solid(lathe(profile, colour, 16), dimples).scale(radius)


def bottle_cap(radius, colour):

    def ring(size, y, crimp=0):
        return [((size + crimp * (i % 2)) * sin(tau * i / 32), y,
                 (size + crimp * (i % 2)) * cos(tau * i / 32),
                 ) for i in range(32)]

    cap = loft([ring(0.95, 0, 0.13),
                ring(0.88, 0.25, 0.03),
                ring(0.8, 0.33),
                ring(0, 0.33)], colour)
    return solid(cap, sheet(star(0.55, 0.24), CREAM).turn(x=-90).at(y=0.345)).scale(radius)


def match(length, head=TOMATO):
    return slat(0.075, length, 0.075, PALE_WOOD, 0.5) + ball((0.07, 0.1, 0.07), head).at(y=length)


def ladder(height):
    rungs = [
        match(0.62).turn(z=90).at(0.31, y + height / 2, 0.07)
        for y in spread(round(height / 0.32), height)
    ]
    return group(match(height).at(0.22).mirrored(), rungs)


def tray(width, height, depth, colour):
    sides = [slat(0.04, height, depth, colour, 0.35).at(width / 2).mirrored()]
    sides += [slat(width, height, 0.04, colour, 0.35).at(z=z * depth / 2) for z in (-1, 1)]
    return join([*sides, slat(width, 0.05, depth, colour)])


def matchbox(colour, pulled=0.15):
    sleeve = block(1.15, 0.42, 1.2, colour, 0.02, spacing=0.3)
    label = [sheet(oval(0.36, 0.42), CREAM), sheet(star(0.3, 0.14), TOMATO)]
    return solid(sleeve,
                 slat(1.17, 0.26, 1, "#8A4A3A", 0.4).at(y=0.08),
                 stacked(label).turn(x=-90).at(y=0.425),
                 tray(1.02, 0.33, 1, CREAM).at(0, 0.04, 0.1 + pulled),
                 ball(0.07, GOLD).at(0, 0.2, 0.65 + pulled),
                 )


def matchbox_bed():
    quilt = [
        cushion(0.37, 0.14, 0.34, [TOMATO, CREAM, SUN, "#2FBFB0"][(i + 2 * j) % 4], 0.7,
                1).at(x, 0.42, z + 0.3) for i, x in enumerate(spread(3, 1.08))
        for j, z in enumerate(spread(4, 1.3))
    ]
    posts = [match(height).at(0.62, 0, z).mirrored() for height, z in ((1.15, -0.98), (0.75, 0.98))]
    return group(
        solid(tray(1.15, 0.42, 1.95, NAVY),
              cushion(1.08, 0.4, 1.85, WHITE, 0.1).at(y=0.06), quilt),
        cushion(0.75, 0.18, 0.42, WHITE, 0.8).turn(x=14).at(0, 0.47, -0.66), posts,
    )


def pips(count, size, colour):
    return join(
        sheet(oval(size * 0.09, sides=10), colour).at(x * size * 0.24, y * size * 0.24)
        for x, y in PIPS[count])


def die(size, colour, dots=WHITE):
    faces = [
        pips(count, size, dots).at(z=size / 2 + 0.004).turn(*turn).at(y=size / 2)
        for count, turn in ((5, (0, 0)), (3, (0, 90)), (2, (0, 180)), (4, (0, -90)), (1, (-90, 0)))
    ]
    return solid(block(size, size, size, colour, size * 0.13, 2, size / 2), faces)


def domino(upper, lower):
    marks = [
        pips(lower, 0.6, INK).at(y=0.32),
        pips(upper, 0.6, INK).at(y=0.94),
        patch(0.48, 0.025, INK).at(y=0.63),
    ]
    return solid(block(0.62, 1.26, 0.18, CREAM, 0.04, 2, 0.35), group(marks).at(z=0.095))


def pencil(length, colour):
    tip = length - 0.45
    return solid(cylinder(0.14, 0.25, PINK, 10, 0.03),
                 cylinder(0.15, 0.22, STEEL, 10).at(y=0.22),
                 lathe([(0.15, 0.44 + (tip - 0.44) * i / 5) for i in range(6)], colour, 6),
                 lathe([(0.14, tip), (0.05, length - 0.15)], PALE_WOOD, 6),
                 lathe([(0.05, length - 0.15), (0, length)], INK, 6),
                 )


def stamp(art, width, height):

    def teeth(side):
        return [(t + step * 0.04, 0.035 * (step == 0)) for t in spread(round(side / 0.11), side)
                for step in (-1, 0, 1)]

    x, y = width / 2, height / 2
    outline = ([(t, -y + d) for t, d in teeth(width)] + [(x - d, t) for t, d in teeth(height)] +
               [(-t, y - d) for t, d in teeth(width)] + [(-x + d, -t) for t, d in teeth(height)])
    paper = sheet(outline, "#F6E6CC").at(z=0.03) + stacked(art()).scale(x - 0.1, y - 0.1,
                                                                        1).at(z=0.035)
    return group(glow(paper),
                 slat(width - 0.1, height - 0.1, 0.02, CREAM).at(0, 0.05 - y, 0.012),
                 ball(0.06, TOMATO).at(0, y - 0.06, 0.08),
                 )


def playing_card():
    heart = sheet([(sin(t)**3, (13 * cos(t) - 5 * cos(2 * t) - 2 * cos(3 * t) - cos(4 * t)) / 16)
                   for t in (tau * i / 24 for i in range(24))], TOMATO,
                  )
    marks = heart.scale(0.36) + heart.scale(0.11).at(0.45, 0.72).around(2, "z")
    return solid(extrude(rounded(1.35, 2, 0.12), 0.03, WHITE), marks.at(z=0.021)).at(y=1)


def ruler_shelf(length, things):
    marks = [
        patch(0.018, 0.08 if i % 5 == 0 else 0.045, INK).at(x, -0.04 if i % 5 == 0 else -0.023,
                                                            0.556)
        for i, x in enumerate(spread(round(length / 0.08), length))
    ]
    nail = rod((0, 0, 0), (0, 0, 0.5), 0.035, STEEL) + ball((0.08, 0.08, 0.02), STEEL).at(z=0.5)
    return group(solid(block(length, 0.12, 0.55, SUN, 0.01, spacing=0.25).at(0, -0.12, 0.275)),
                 marks,
                 nail.at(length * 0.35, -0.16).mirrored(),
                 group(things).at(z=0.28),
                 )


def candle_stub(height):
    drips = [
        ball((0.06, length, 0.06), CREAM, 6).at(0, height - length, 0.22).turn(y=i * 67)
        for i, length in enumerate((0.2, 0.12, 0.3, 0.15, 0.22))
    ]
    return group(
        solid(
            lathe([(0.34, 0), (0.24, 0.08), (0.23, height / 2), (0.23, height), (0, height - 0.05)],
                  CREAM, 12,
                  )), drips, glow(flame(0.42).at(y=height)),
        lamp(9, (1, 0.6, 0.22), 0.12).at(y=height + 0.3),
    )


def strawberry(size):
    profile = [(0, 0), (0.25, 0.1), (0.46, 0.5), (0.5, 0.8), (0.32, 1.02), (0, 1.04)]
    seeds = [
        ball((0.02, 0.035, 0.015), SUN, 4).at(0, y, r).around(8).turn(y=22 * i)
        for i, (y, r) in enumerate(((0.28, 0.34), (0.5, 0.455), (0.74, 0.485)))
    ]
    crown = extrude(star(0.42, 0.15, 6), 0.04, LEAF).turn(x=90).at(y=1.04)
    return solid(
        group(lathe(profile, TOMATO, 14), seeds, crown, rod(
            (0, 1, 0), (0.05, 1.25, 0), 0.04, LEAF)).turn(x=62).at(0, 0.13, -0.4)).scale(size)


def acorn(size):
    return solid(
        lathe([(0.12, 0), (0.32, 0.2), (0.36, 0.6)], "#D9923F", 12),
        lathe([(0.42, 0.55), (0.42, 0.7), (0.25, 0.88), (0.05, 0.92), (0.04, 1.1)], "#8A5632", 12),
    ).scale(size)


def yarn(radius, colour):
    strands = [
        torus(0.97 * cos(offset), 0.06, shade(colour, 1 + 0.1 * i), 16,
              4).at(y=0.97 * sin(offset)).scale(1 + 0.03 * i).turn(x=55 * i + 20, y=70 * i)
        for i in range(3) for offset in (-0.3, -0.15, 0, 0.15, 0.3)
    ]
    needles = [
        group(rod((0, 0, 0), (0, 2.2, 0), 0.04, STEEL),
              ball(0.12, SUN).at(y=2.2)).turn(z=z, x=10) for z in (-22, 12)
    ]
    return group(solid(ball(0.97, shade(colour, 0.85), 14), strands), needles).at(y=1).scale(radius)


def daisy(height, petals=WHITE):
    head = ellipsoid((0.075, 0.2, 0.02), petals, 6, 3).at(y=0.26).around(10, "z") + ball(
        (0.13, 0.13, 0.07), SUN)
    return group(tube([(0, 0, 0), (0, height * 0.6, -0.06), (0, height, 0.08)], 0.025, LEAF, 5, 3),
                 head.turn(x=-15).at(0, height, 0.11),
                 ball((0.2, 0.03, 0.09), LEAF).turn(z=35).at(0.16, height * 0.45, -0.05),
                 )


def toadstool(height):
    spots = [
        ball((0.07, 0.02, 0.07), WHITE, 6).turn(x=tilt).at(0, y, z).around(count)
        for tilt, y, z, count in ((48, 0.865, 0.385, 6), (20, 1.005, 0.18, 3))
    ]
    cap = lathe([(0.1, 0.72), (0.48, 0.68), (0.48, 0.77), (0.3, 0.96), (0, 1.05)], TOMATO, 14)
    return solid(lathe([(0.17, 0), (0.13, 0.35), (0.11, 0.75)], CREAM, 8), cap, spots).scale(height)


def sugar_cubes():
    cube = box(0.34, WHITE, 0.04).at(y=0.17)
    return solid(cube.at(-0.19), cube.turn(y=14).at(0.2), cube.turn(y=-12).at(y=0.34))


def teacup_bath(colour):
    shell = lathe([(0.4, 0.06), (0.66, 0.3), (0.8, 0.65), (0.82, 0.9), (0.76, 0.9), (0.73, 0.72),
                   (0, 0.72)], colour, 20,
                  )
    foam = [
        ball(0.11 + 0.03 * (i % 3), WHITE).at(0, 0.78, 0.5 - 0.05 * (i % 2)).turn(y=i * 27)
        for i in range(7)
    ]
    return group(
        shell.paint_faces(lambda p: "#7FD8F2" if p.y > 0.7 and p.xz.length < 0.6 else None), foam,
        torus(0.8, 0.035, GOLD, 20, 4).at(y=0.9),
        torus(0.23, 0.055, colour, 12).turn(x=90).at(0.9, 0.55),
        lathe([(0.6, 0), (1, 0.14), (0.96, 0.16), (0.55, 0.07), (0, 0.07)], mix(colour, WHITE, 0.6),
              20,
              ), collider(1.4, 0.9, 1.4),
    )
