"""A car, tools and what else collects in a garage."""

from kit.palette import (CREAM, DARK_WOOD, INK, NAVY, ORANGE, SKY, SLATE, STEEL, SUN, TOMATO, WHITE,
                         WOOD, shade)
from kit.shapes import box, cylinder, extrude, lathe, loft, oval, rounded, sheet, torus, tube
from piece import at_corners, block, glow, group, lamp, panel, round_collider, slat, solid, spread

from .clutter import ball, patch, rod

RUBBER = "#45425A"


def tyre(radius=0.85):
    profile = [(0.55, 0.06), (0.85, 0), (1, 0.14), (1, 0.5), (0.85, 0.64), (0.55, 0.58),
               (0.5, 0.32), (0.55, 0.06), ]
    return lathe(profile, RUBBER, 16, False).scale(radius)


def tyre_stack(count):
    return group([tyre().at(0.07 * (-1)**i, 0.545 * i) for i in range(count)],
                 round_collider(0.9, 0.545 * count),
                 )


def _car_body(colour):

    def section(width, length, y, z=0):
        return [(x, y, z - along) for x, along in rounded(width, length, min(width * 0.36, 1.1), 4)]

    hull = loft([
        section(*size)
        for size in ((0.1, 0.1, 0.45), (3, 6.4, 0.45), (3.35, 6.9, 0.7), (3.4, 7, 1.2),
                     (3.3, 6.8, 1.6), (2.9, 6.2, 1.88), (1.8, 4.6, 2), (0.1, 0.1, 2.02),
                     )
    ], colour,
                )
    glass = loft([
        section(2.9, 3.9, 1.8, -0.5),
        section(2.75, 3.55, 2.45, -0.55),
        section(2.5, 3.1, 2.95, -0.6),
    ], SKY,
                 ).gradient("#3A90D0", "#C8F0FF")
    roof = loft([
        section(*size, -0.6)
        for size in ((2.62, 3.25, 2.9), (2.6, 3.2, 3.05), (2.1, 2.6, 3.25), (0.1, 0.1, 3.32))
    ], CREAM,
                )
    pillars = [
        rod((x, 1.8, low), (x - 0.2, 2.98, high), 0.09, CREAM).mirrored()
        for x, low, high in ((1.2, 1.15, 0.68), (1.45, -0.5, -0.6), (1.2, -2.15, -1.88))
    ]
    return group(solid(hull), solid(glass, roof), pillars)


def car(colour):
    hub = lathe([(0.42, 0), (0.42, 0.42), (0.25, 0.44), (0.2, 0.52), (0, 0.56)], CREAM, 12)
    wheel = (tyre(0.72) + hub).turn(z=-90).at(1.35, 0.72)
    wing = tube([(1.5, 0.6, -0.95), (1.52, 1.3, -0.6), (1.52, 1.55, 0), (1.52, 1.3, 0.6),
                 (1.5, 0.6, 0.95)], [0.15, 0.3, 0.34, 0.3, 0.15], colour, 8, 2,
                )
    bumper = tube([(-1.6, 0.7, 3.1), (-1.1, 0.7, 3.6), (1.1, 0.7, 3.6), (1.6, 0.7, 3.1)], 0.13,
                  STEEL, 8)
    lamps = group(
        torus(0.33, 0.07, STEEL, 12, 5).turn(x=90).at(1, 1.42, 3.42),
        glow(ball((0.32, 0.32, 0.2), WHITE, 10).gradient("#FFE08A", WHITE).at(1, 1.42, 3.4)),
        ball((0.2, 0.16, 0.1), ORANGE).at(1, 1.3, -3.42),
        ball((0.2, 0.15, 0.07), CREAM).at(1.68, 2.1, 1.05),
        box((0.08, 0.07, 0.36), STEEL).at(1.69, 1.5, -0.2),
    )
    grille = [
        rod((-half, y, 3.51), (half, y, 3.51), 0.04, CREAM)
        for half, y in ((0.52, 1.3), (0.46, 1.15), (0.34, 1))
    ]
    return group(_car_body(colour),
                 [group(solid(wheel), wing).at(z=z).mirrored() for z in (-2.05, 2.05)],
                 bumper.around(2), lamps.mirrored(), grille,
                 box((0.95, 0.3, 0.06), SUN).at(0, 0.68, 3.74),
                 )


def ramps(height):
    track = group(solid(block(0.9, 0.16, 6.2, SUN).at(y=height - 0.16)), [
        solid(block(0.9, 0.1, 0.9, NAVY), cylinder(0.2, height - 0.15, STEEL, 8)).at(z=z)
        for z in (-2.2, 2.2)
    ],
                  )
    return track.at(1.55).mirrored()


def spanner(length):
    jaw = [(-0.05, 0), (-0.16, 0.1), (-0.14, 0.28), (-0.07, 0.28), (-0.06, 0.14), (0.06, 0.14),
           (0.07, 0.28), (0.14, 0.28), (0.16, 0.1), (0.05, 0), ]
    return extrude(jaw + [(0.06, -length), (-0.06, -length)], 0.05, STEEL)


def hammer():
    return rod((0, 0.2, 0), (0, -0.9, 0), 0.06, WOOD) + box(
        (0.55, 0.2, 0.16), SLATE, 0.04).at(y=0.2)


def saw():
    teeth = [(-0.22 + 0.012 * i - 0.06 * (i % 2), -0.1 * i) for i in range(15)]
    return extrude(teeth + [(0.18, -1.4), (0.18, 0)], 0.03, STEEL) + torus(
        0.17, 0.07, TOMATO, 8, 4).turn(x=90).at(y=0.15)


def screwdriver(colour):
    return rod((0, 0.25, 0), (0, -0.12, 0), 0.07, colour) + rod((0, 0, 0),
                                                                (0, -0.6, 0), 0.025, STEEL, 4)


def pegboard(width):
    tools = [
        saw(),
        hammer(), *(spanner(0.5 + 0.16 * i) for i in range(4)), *map(screwdriver,
                                                                     (TOMATO, SUN, SKY)),
        hammer().scale(0.8),
    ]
    holes = [
        patch(0.05, 0.05, DARK_WOOD).at(x, y, 0.086) for x in spread(round(width / 0.4), width)
        for y in spread(6, 2.4)
    ]
    return solid(
        block(width, 2.5, 0.08, "#F2D49A", 0.02, spacing=0.45).at(0, -1.25, 0.04), holes,
        [tool.at(x, 0.55, 0.16) for tool, x in zip(tools, spread(len(tools), width - 0.5))],
    )


def toolbox(colour):
    return solid(
        block(1.3, 0.55, 0.6, colour, 0.07),
        block(1.34, 0.05, 0.64, INK, 0).at(y=0.36),
        tube([(-0.3, 0.5, 0), (-0.25, 0.72, 0), (0.25, 0.72, 0), (0.3, 0.5, 0)], 0.04, STEEL),
    )


def vice():
    return solid(block(0.5, 0.2, 0.6, NAVY),
                 [block(0.55, 0.4, 0.16, SKY).at(0, 0.18, z) for z in (-0.12, 0.2)],
                 rod((0, 0.3, 0), (0, 0.3, 0.6), 0.04, STEEL),
                 rod((-0.25, 0.2, 0.6), (0.25, 0.4, 0.6), 0.025, STEEL, 4),
                 )


def paint_tin(colour):
    return lathe([(0.3, 0), (0.3, 0.12), (0.3, 0.5), (0.3, 0.62), (0, 0.6)], STEEL,
                 10).paint_faces(lambda p: colour if 0.15 < p.y < 0.5 else None)


def tins(colours):
    return solid(
        paint_tin(colour).at(x)
        for colour, x in zip(colours, spread(len(colours), 0.7 * len(colours))))


def drum(colour):
    ribs = [(0.8 + bulge, y + rise) for y in (0.65, 1.3)
            for bulge, rise in ((0, -0.07), (0.05, 0), (0, 0.07))]
    body = lathe([(0.84, 0), (0.8, 0.1), *ribs, (0.8, 1.9), (0.85, 2.03), (0.78, 2.03), (0.76, 2),
                  (0, 2)], colour, 16,
                 )
    return group(body.paint_faces(lambda p: CREAM if 0.75 < p.y < 1.2 else None),
                 round_collider(0.85, 2))


def crate(size):
    face = group(
        panel(size, 0.22, 0.06, WOOD, 0).at(y=size / 2 - 0.11).around(2, "z"),
        panel(0.22, size - 0.44, 0.06, WOOD, 0).at(size / 2 - 0.11).mirrored(),
        panel(0.2, size * 1.15, 0.04, WOOD, 0).turn(z=45),
    ).mesh
    return solid(slat(size, size, size, "#E8B878", 0.6), face.at(0, size / 2, size / 2).around(4))


def rack(width, rows, colour, pitch=1.5, depth=1.5):
    height = 0.4 + pitch * (len(rows) - 1)
    return group(at_corners(solid(slat(0.14, height + 0.1, 0.14, colour)), width, depth), [
        group(solid(slat(width, 0.12, depth, STEEL, 0.6).at(y=-0.12)), row).at(y=0.4 + pitch * i)
        for i, row in enumerate(rows)
    ],
                 )


def traffic_cone():
    cone = lathe([(0.38 - 0.1 * i, 0.08 + 0.38 * i) for i in range(4)], ORANGE, 10)
    return solid(block(0.95, 0.1, 0.95, ORANGE),
                 cone.paint_faces(lambda p: WHITE if 0.5 < p.y < 0.8 else None),
                 )


def bicycle(colour):
    wheel = group(torus(0.8, 0.07, RUBBER, 18, 5),
                  rod((-0.78, 0, 0), (0.78, 0, 0), 0.012, STEEL, 3).around(5)).turn(x=90)
    bars = [[(-1.2, 0), (-0.2, 0), (0.85, 1.05), (-0.55, 1.05), (-1.2, 0)],
            [(-0.2, 0), (-0.62, 1.35)], [(1.2, 0), (0.75, 1.5)], ]
    return solid(
        wheel.at(1.2).mirrored(),
        [rod((*a, 0), (*b, 0), 0.055, colour) for bar in bars for a, b in zip(bar, bar[1:])],
        ball((0.3, 0.08, 0.14), DARK_WOOD).at(-0.6, 1.4),
        rod((0.75, 1.5, -0.35), (0.75, 1.5, 0.45), 0.05, STEEL),
    ).at(z=0.36)


def roller_door(width, colour):
    slats = [
        block(width, 0.84, 0.16, colour, 0.06, spacing=1.5).at(0, 0.86 * i, 0.1) for i in range(6)
    ]
    panes = glow(
        sheet(rounded(1.1, 0.5, 0.12), WHITE).gradient("#DDF4FF", "#7CC8F5").at(x, 3.86, 0.19)
        for x in spread(4, width - 0.6))
    return group(
        solid(slats), panes,
        solid(block(0.3, 5.3, 0.3, SLATE).at(width / 2 + 0.15, 0, 0.15)).mirrored(),
        box((0.9, 0.12, 0.14), STEEL).at(0, 1.3, 0.24),
        solid(
            rod((-width / 2 - 0.3, 5.55, 0.42), (width / 2 + 0.3, 5.55, 0.42), 0.42,
                shade(colour, 0.8), 10,
                )),
    )


def strip_light():
    tubes = glow(rod((-1.6, -0.82, z), (1.6, -0.82, z), 0.08, "#FFFBE8") for z in (-0.14, 0.14))
    return group(solid(block(3.5, 0.16, 0.7, TOMATO).at(y=-0.76), tubes),
                 rod((1.3, -0.6, 0), (1.3, 0, 0), 0.025, SLATE, 4).mirrored(),
                 lamp(26).at(y=-1.5),
                 )


def dartboard():
    board = lathe([(0.7, 0), (0.7, 0.1), (0.58, 0.1), (0.5, 0.1), (0.12, 0.1), (0, 0.1)], INK, 12)
    wedges = extrude([(0, 0), *oval(0.5, sides=12)[:2]], 0.01, CREAM).around(6, "z").at(z=0.105)
    return group(
        board.paint_faces(lambda p: TOMATO if 0.48 < p.xz.length < 0.56 else None).turn(x=90),
        wedges,
        ball((0.1, 0.1, 0.03), TOMATO).at(z=0.11),
    )
