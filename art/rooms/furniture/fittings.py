"""What is fixed to walls and ceilings. Ceiling pieces hang down from y = 0."""

from math import pi, sin

from mathutils import Vector

from kit.mesh import join
from kit.palette import CREAM, GOLD, INK, PLUM, SUN, TOMATO, WHITE, WOOD, mix, shade
from kit.shapes import box, cylinder, extrude, lathe, loft, oval, sheet, torus, tube
from piece import Piece, block, collider, glow, group, lamp, panel, slat, solid, spread
from probes import Light

from .clutter import BRIGHTS, ball, lampshade, patch, rod
from .pictures import frame

DAYLIGHT = (0.85, 0.93, 1.0)


def pleats(width, height, colour, gather=0.0, folds=4):
    """Cloth that hangs from y = 0, tied back towards +x by the share `gather` of its width."""
    rings = []
    for drop, pull in ((1, 0.7), (0.8, 0.85), (0.64, 1), (0.45, 0.5), (0.22, 0.14), (0, 0)):
        span = width * (1 - gather * pull)
        front = [(width / 2 - span * (1 - i / (folds * 4)), -height * drop,
                  0.14 + 0.09 * sin(i * pi / 2),
                  ) for i in range(folds * 4 + 1)]
        rings.append(front +
                     [(width / 2, -height * drop, 0), (width / 2 - span, -height * drop, 0)])
    return loft(rings, colour).paint(lambda p: shade(colour, 0.62 + 1.9 * p.z))


def curtains(width, top, length, colour):
    tie = block(0.72, 0.14, 0.32, SUN).at(0.35, -length * 0.66, 0.13)
    drape = solid(pleats(1.35, length, colour, 0.52, 3), tie).at(width / 2 + 0.25, top, 0.18)
    end = width / 2 + 1.05
    return group(drape.mirrored(), rod((-end, top, 0.3), (end, top, 0.3), 0.06, GOLD),
                 ball(0.14, GOLD).at(end, top, 0.3).mirrored(),
                 rod((end - 0.1, top, 0), (end - 0.1, top, 0.3), 0.04, GOLD).mirrored(),
                 )


def blind(width, top, colour, stripe=WHITE):
    """A striped valance with a scalloped hem."""
    count = round(width / 0.5)
    half = width / count / 2
    tongue = [(-half, 0), (-half, -0.65), (-half * 0.6, -0.82), (0, -0.88), (half * 0.6, -0.82),
              (half, -0.65), (half, 0), ]
    return solid(
        extrude(tongue, 0.24, stripe if i % 2 else colour).at(x, top, 0.13)
        for i, x in enumerate(spread(count, width)))


def window(width, height, colour=WHITE, panes=(2, 2), watts=28, tint=DAYLIGHT):
    """Has its origin in the middle of the sill."""
    bars = [
        slat(0.1, height, 0.1, colour).at(width * (i / panes[0] - 0.5)) for i in range(1, panes[0])
    ]
    bars += [
        slat(width, 0.09, 0.08, colour).at(y=height * i / panes[1]) for i in range(1, panes[1])
    ]
    casing = frame(width - 0.1, height - 0.1, colour, 0.26, 0.5).at(0, height / 2, -0.38)
    sill = solid(block(width + 0.8, 0.16, 0.55, colour).at(0, -0.08, 0.275))
    daylight = Piece(lights=[
        Light((0, height / 2, 0.5), tint, watts, size=(min(width, height), ), facing=(0, 0, 1))
    ])
    return group(casing, group(bars).at(z=-0.2), sill, daylight)


def door(colour, casing=WHITE):
    insets = [
        panel(0.75, height, 0.06, shade(colour, 0.85), 0.05).at(x, y, 0.13) for x in (-0.5, 0.5)
        for y, height in ((1.25, 1.5), (3.65, 2.3))
    ]
    # The casing stands out of the wall farther than the door: solid, or the mosquito and the
    # camera behind it would fly into it in the corner beside the door.
    return group(solid(slat(2.4, 5.2, 0.15, colour).at(z=0.075), insets),
                 solid(block(0.28, 5.3, 0.24, casing).at(1.33, 0, 0.12)).mirrored(),
                 solid(block(3.1, 0.34, 0.28, casing).at(0, 5.2, 0.14)),
                 ball(0.13, GOLD).at(0.98, 2.25, 0.28),
                 panel(0.3, 0.44, 0.05, casing, 0.02).at(1.85, 2.9),
                 panel(0.1, 0.18, 0.09, CREAM, 0).at(1.85, 2.9),
                 )


def dial(radius, rim):
    ticks = patch(radius * 0.06, radius * 0.16, PLUM).at(y=radius * 0.76).around(12, "z")
    hands = join(
        box((radius * 0.07, radius * length, 0.02), INK).at(y=radius * length * 0.4).turn(z=angle)
        for length, angle in ((0.5, -55), (0.75, 60)))
    return group(
        cylinder(radius, 0.1, WHITE, 16).turn(x=90),
        torus(radius, radius * 0.13, rim, 16, 5).turn(x=90).at(z=0.1), ticks.at(z=0.106),
        hands.at(z=0.125),
    )


def mirror(width, height, rim, outline=None):
    outline = outline or oval(width / 2, height / 2, 32)
    glints = [
        patch(size,
              min(width, height) * 0.5, "#F4FCFF").turn(z=35).at(x, height * 0.05, 0.11)
        for x, size in ((0.22, 0.16), (-0.06, 0.06))
    ]
    border = extrude([(x * (1 + 0.3 / width), y * (1 + 0.3 / height)) for x, y in outline], 0.1,
                     rim, 0.03)
    return group(border.at(z=0.05),
                 glow(sheet(outline, WHITE).gradient("#9CC8E0", "#D8F0FA").at(z=0.105), glints),
                 )


def shelf(width, things, colour=WOOD, depth=0.85):
    """Its top is at y = 0."""
    bracket = extrude([(0, 0), (depth * 0.7, 0), (0, -0.5)], 0.1, colour).turn(y=-90)
    return group(solid(block(width, 0.13, depth, colour).at(0, -0.13, depth / 2)),
                 bracket.at(width / 2 - 0.4, -0.13).mirrored(),
                 group(things).at(z=depth / 2),
                 )


def radiator(width, colour=CREAM):
    fins = [
        box((0.24, 1.1, 0.26), colour, 0.09).at(x, 1.05, 0.26)
        for x in spread(round(width / 0.34), width)
    ]
    return solid(
        fins, [rod((-width / 2, y, 0.26), (width / 2, y, 0.26), 0.07, colour) for y in (0.7, 1.4)],
        rod((width / 2, 0, 0.26), (width / 2, 1.45, 0.26), 0.05, colour).mirrored(),
    )


def sconce(colour=SUN):
    return solid(
        cylinder(0.2, 0.08, GOLD, 10).turn(x=90),
        lampshade(0.36, 0.5, colour, 5).at(0, 0.25, 0.5),
        tube([(0, 0, 0), (0, -0.12, 0.3), (0, 0, 0.5), (0, 0.35, 0.5)], 0.035, GOLD, 5),
    )


def cord(drop, colour=GOLD):
    return group(lathe([(0.08, -0.18), (0.3, -0.1), (0.34, 0)], colour, 10),
                 rod((0, -drop, 0), (0, 0, 0), 0.025, colour, 4),
                 )


def pendant(colour, drop=1.2, radius=0.8, watts=32):
    return group(cord(drop + 0.4),
                 lampshade(radius, radius * 0.9, colour, watts, 0.45).at(y=-drop - radius * 0.9),
                 )


def dome_light(rim=GOLD):
    bowl = lathe([(0, -0.5), (0.45, -0.42), (0.75, -0.15)], WHITE, 14).gradient(WHITE, "#FFE6A0")
    return group(solid(glow(bowl), cylinder(0.85, 0.16, rim, 14).at(y=-0.16)), lamp(14).at(y=-1.1))


def chandelier(colour):
    arm = group(
        tube([(0, -1.35, 0), (0, -1.7, 0.55), (0, -1.55, 1.1), (0, -1.25, 1.15)], 0.04, GOLD, 5, 2),
        glow(ball(0.27, WHITE, 10).gradient(colour, "#FFFBE8").at(0, -1.05, 1.15)),
    )
    return group(cord(1.3),
                 ball(0.2, GOLD).at(y=-1.4), [arm.turn(y=72 * i) for i in range(5)],
                 lamp(42, radius=0.6).at(y=-1.9),
                 collider(2, 0.8, 2).at(y=-1.65),
                 )


def _sag(start, end, sag, count):
    return [
        Vector(start).lerp(end, i / count) - Vector((0, sag * sin(pi * i / count), 0))
        for i in range(count + 1)
    ]


def bunting(length, colours=BRIGHTS, sag=0.6):
    path = _sag((-length / 2, 0, 0.12), (length / 2, 0, 0.12), sag, round(length / 0.62))
    flags = [
        extrude([a.xy, a.xy.lerp(b.xy, 0.9), (a.xy + b.xy) / 2 - Vector((0, 0.6))], 0.02,
                colours[i % len(colours)],
                ).at(z=0.12) for i, (a, b) in enumerate(zip(path, path[1:]))
    ]
    return group(tube(path, 0.018, CREAM, 3), flags)


def fairy_lights(start, end, sag=0.5, size=0.09, watts=0, spacing=0.6,
                 colours=(SUN, TOMATO, "#7FE0FF", "#9CF08A"),
                 ):
    """With `watts`, every other bulb lights its surroundings."""
    path = _sag(start, end, sag, round((Vector(end) - Vector(start)).length / spacing))
    parts = [tube(path, size * 0.16, "#3F6A4A", 3)]
    for i, point in enumerate(path[1:-1]):
        colour = colours[i % len(colours)]
        bulb = ball((size, size * 1.35, size), WHITE,
                    6 if size < 0.1 else 8).gradient(mix(colour, WHITE, 0.7), colour)
        parts += [
            glow(bulb.at(*point).at(y=-size * 1.7)),
            cylinder(size * 0.5, size * 0.7, "#3F6A4A", 5).at(*point).at(y=-size * 0.6),
        ]
        if watts and i % 2 == 0:
            parts.append(lamp(watts, mix(colour, SUN, 0.5)[:3], size).at(*point).at(y=-size * 2))
    return group(parts)


def beams(room, count, colour):
    for z in spread(count, room.depth):
        room.overhead(solid(block(room.width, 0.4, 0.55, colour, 0.05, spacing=1.8).at(y=-0.4)),
                      z=z)


def hooks(things, colour=WOOD, spacing=1.0):
    """A rail with one thing hanging from each peg."""
    places = spread(len(things), len(things) * spacing)
    return group(panel(len(things) * spacing, 0.3, 0.08, colour), [
        group(ball(0.07, GOLD, 6).at(z=0.2), thing.at(z=0.08)).at(x)
        for x, thing in zip(places, things)
    ],
                 )


def coat(colour, length=2.3):
    body = lathe([(0.5, -length), (0.44, -length / 2), (0.44, -0.45), (0.2, -0.15), (0, 0)], colour,
                 10)
    sleeve = tube([(0.36, -0.4, 0.1), (0.5, -0.9, 0.2), (0.46, -1.55, 0.25)], 0.15,
                  shade(colour, 0.85))
    belt = torus(0.45, 0.06, CREAM, 10, 4).at(y=-length / 2)
    return solid(body, sleeve.mirrored(), belt).scale(1, 1, 0.5).at(z=0.2)
