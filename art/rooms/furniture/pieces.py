"""Seats, tables and storage that several rooms share."""

from kit.palette import CREAM, DARK_WOOD, GOLD, SUN, WOOD, shade
from kit.shapes import cylinder, lathe, torus
from piece import (at_corners, block, collider, cushion, disc, group, panel, round_collider, slat,
                   solid, spread)

from .clutter import BRIGHTS, assortment, ball, lampshade, rod


def leg(height, colour, radius=0.11):
    return lathe([(radius * 0.6, 0), (radius * 0.85, height * 0.55), (radius, height)], colour, 7)


def pillow(colour, size=1.05):
    return group(cushion(size, size, 0.26, colour, 1.0),
                 ball((0.07, 0.07, 0.04), CREAM, 6).at(0, size / 2, 0.25),
                 )


def sofa(seats, colour, pillows=(), legs=DARK_WOOD):
    inner, soft = seats * 1.75, shade(colour, 1.12)
    arm = solid(cushion(0.62, 1.35, 2.25, colour, 0.1).at(inner / 2 + 0.28, 0.42, 0.03))
    seat = solid(
        block(inner, 0.42, 2.1, colour, 0.08).at(y=0.42),
        [cushion(1.73, 0.42, 1.8, soft).at(x, 0.82, 0.28) for x in spread(seats, inner)],
    )
    back = solid(
        block(inner + 0.6, 1.9, 0.42, colour, 0.18, 2, 1.2).at(0, 0.42, -0.92), [
            cushion(1.7, 1.42, 0.45, soft, 0.5).turn(x=-9).at(x, 1.18, -0.5)
            for x in spread(seats, inner)
        ],
    )
    scatter = [
        pillow(tint).turn(x=-22, y=side * -20, z=side * 6).at(side * (inner / 2 - 0.65), 1.25, 0.12)
        for tint, side in zip(pillows, (1, -1))
    ]
    return group(arm.mirrored(), seat, back, scatter,
                 at_corners(leg(0.44, legs, 0.14), inner + 0.4, 1.7))


def table(width, depth, height, colour, things=(), legs=None):
    top = solid(block(width, 0.18, depth, colour, 0.06, spacing=0.5).at(y=height - 0.18))
    apron = slat(width - 0.55, 0.22, depth - 0.55, legs or colour).at(y=height - 0.4)
    return group(
        top, apron,
        at_corners(solid(leg(height - 0.18, legs or colour, 0.14)), width - 0.55, depth - 0.55),
        group(things).at(y=height),
    )


def round_table(radius, height, colour, things=(), stem=None):
    foot = min(0.9, radius * 0.65)
    post = lathe([(foot, 0), (foot, 0.08), (0.16, 0.26), (0.12, height * 0.5), (0.2, height * 0.7),
                  (0.14, height - 0.14), ], stem or colour, 12,
                 )
    return group(post, collider(0.35, height - 0.1, 0.35),
                 disc(radius, 0.15, colour, 24).at(y=height - 0.15),
                 round_collider(radius, 0.15).at(y=height - 0.15),
                 group(things).at(y=height),
                 )


def chair(colour, pad):
    back = solid(
        block(1.15, 0.36, 0.13, colour, 0.06).at(y=2.05),
        [rod((x, 1, 0), (x * 1.1, 2.1, 0), 0.05, colour) for x in spread(4, 1.15)],
    )
    return group(
        solid(
            block(1.15, 0.13, 1.15, colour, 0.05).at(y=0.92),
            cushion(1, 0.13, 0.95, pad, 0.5, 1).at(0, 1.04, 0.05),
        ), at_corners(solid(leg(0.93, colour, 0.08)), 0.88, 0.88), back.at(z=-0.5),
    )


def stool(height, colour, legs=WOOD, things=()):
    return group(solid(disc(0.58, 0.22, colour, 14, 0.08).at(y=height - 0.22)),
                 group(things).at(y=height),
                 rod((0, 0, 0.55), (0, height - 0.15, 0.32), 0.06, legs).around(4).turn(y=45),
                 torus(0.47, 0.035, legs, 10, 4).at(y=height * 0.32),
                 )


def pouffe(radius, colour):
    profile = [(0.7, 0), (0.95, 0.14), (1, 0.42), (0.92, 0.72), (0.62, 0.88), (0.15, 0.86),
               (0, 0.8), ]
    body = lathe(profile, colour, 16).scale(radius)
    return group(body,
                 torus(radius, 0.04, CREAM, 16, 4).at(y=radius * 0.42),
                 round_collider(radius, radius * 0.87),
                 )


def fronts(width, height, columns, colour, knob):
    """Doors and drawers, centred. Each column is the number of its drawers, or 1 for a door."""
    cell, parts = width / len(columns), []
    for index, (x, count) in enumerate(zip(spread(len(columns), width), columns)):
        for y in spread(count, height):
            parts.append(panel(cell - 0.1, height / count - 0.1, 0.08, colour).at(x, y))
            if count == 1:
                parts.append(
                    panel(cell - 0.55, height - 0.55, 0.11, shade(colour, 0.86), 0).at(x, y))
            parts.append(
                ball(0.075, knob, 6).at(x + (count == 1) * (-1)**index * (cell / 2 - 0.17), y,
                                        0.14))
    return group(parts)


def cabinet(width, height, depth, columns, colour, things=(), face=None, top=None, lift=0.4,
            knob=GOLD):
    body = height - lift - 0.14
    feet = at_corners(leg(lift, top or colour, 0.13), width - 0.5, depth - 0.45) if lift else []
    return group(
        solid(
            slat(width - 0.1, body, depth - 0.1, colour, 0.9).at(y=lift),
            block(width, 0.14, depth + 0.1, top or colour, spacing=0.6).at(0, height - 0.14, 0.05),
        ),
        fronts(width - 0.2, body - 0.1, columns, face or colour,
               knob).at(0, lift + body / 2, depth / 2 - 0.06), feet,
        group(things).at(y=height),
    )


def open_shelves(width, rows, colour, back=None, pitch=1.2, depth=1.1, things=()):
    """`rows` holds what stands on each shelf, from the bottom up."""
    height = 0.3 + pitch * len(rows)
    boards = [
        solid(slat(width - 0.2, 0.1, depth - 0.06, colour, 0.7).at(y=0.2 + pitch * i))
        for i in range(len(rows))
    ]
    return group(
        solid(block(0.15, height, depth, colour).at(width / 2 - 0.075)).mirrored(), boards,
        solid(
            slat(width - 0.2, height, 0.08, back or shade(colour, 0.9),
                 0.6).at(z=0.04 - depth / 2)),
        solid(block(width + 0.16, 0.18, depth + 0.08, colour).at(0, height - 0.1, 0.04)),
        slat(width - 0.2, 0.2, 0.1, colour).at(z=depth / 2 - 0.12),
        group(things).at(y=height + 0.08),
        [group(row).at(0, 0.3 + pitch * i, 0.14) for i, row in enumerate(rows)],
    )


def bookcase(width, count, colour, seed, back=None, colours=BRIGHTS, things=()):
    rows = [assortment(width - 0.4, seed + i, colours) for i in range(count)]
    return open_shelves(width, rows, colour, back, things=things)


def floor_lamp(colour=SUN, stem=DARK_WOOD):
    pole = lathe([(0.5, 0), (0.5, 0.08), (0.08, 0.22), (0.05, 1.8), (0.05, 3.8)], stem, 10)
    return group(pole, collider(0.25, 3.5, 0.25), lampshade(0.85, 1.05, colour, 30).at(y=3.45))


def bin_(colour, height=1.1):
    return solid(
        cylinder(0.45, height, colour, 12, 0.05, 0.5),
        lathe([(0.54, 0), (0.5, 0.12), (0.1, 0.22), (0.1, 0.3), (0, 0.32)], shade(colour, 1.2),
              12).at(y=height),
    )
