"""What the upgrades and boosters put on the mosquito."""

from math import cos, sin, tau

from kit.mesh import join
from kit.palette import (BLOOD, CREAM, DARK_WOOD, GOLD, LEAF, NAVY, ORANGE, SKY, SLATE, STEEL, SUN,
                         TEAL, TOMATO, VIOLET, WHITE, WOOD, faded, mix)
from kit.shapes import box, cylinder, dome, ellipsoid, extrude, lathe, loft, oval, torus

from .skeleton import HEAD, NOZZLE

GLASS = "#D5F3FF"


def _on_nozzles(mesh):
    """Lays a part that stands on y = 0 along the back, one on each side."""
    return mesh.turn(x=80, y=-14).at(*NOZZLE).mirrored()


def jet_packs():

    def fins(colour, size, count):
        fin = extrude([(1, 0.8), (size, -0.4), (size, 1.4), (1, 3.8)], 0.35, colour)
        return fin.around(count).turn(y=30)

    def hull(radius, colour, cone, band):
        profile = [(0, 0.5), (radius * 0.8, 0), (radius * 0.6, 1), (radius, 2), (radius, 3.2),
                   (radius, 5.4), (radius * 0.65, 7), (0, 8.2)]
        return lathe(profile, SLATE, 8).banded((1, band), (2, colour), (5.4, cone))

    yoke = box((10, 1.2, 2.2), SLATE).at(0, 2.9, -2.4)
    return [
        _on_nozzles(pack) + yoke
        for pack in (hull(1.45, LEAF, STEEL, STEEL),
                     hull(1.75, WHITE, TOMATO, TOMATO) + fins(TOMATO, 3, 3),
                     hull(2.05, SUN, VIOLET, GOLD) + fins(VIOLET, 3.7, 4))
    ]


def flames():

    def flame(length, radius, core, edge):
        profile = [(0, -length), (radius * 0.6, -length * 0.55), (radius, -length * 0.2),
                   (radius * 0.6, 0.3)]
        shell = lathe(profile, edge, 8, caps=False).gradient(faded(edge, 0.8), faded(core, 0.9))
        return _on_nozzles(shell.scale(0.55, 0.6, 0.55).paint(WHITE) + shell)

    return [
        flame(6, 1.4, SUN, ORANGE),
        flame(9, 1.8, SUN, TOMATO),
        flame(12, 2.1, "#7DF0FF", VIOLET)
    ]


def capacity_items():
    vial = lathe([(0, -3.2), (1.1, -2.7), (1.3, -1.8), (1.3, 0.6), (1.3, 2), (0.9, 2), (1.1, 3.2)],
                 BLOOD, 8).banded((0.6, GLASS), (1.99, WOOD))
    keg = lathe([(1.7, -2.8), (2.15, -1.8), (2.3, -1.2), (2.45, 0), (2.3, 1.2), (2.15, 1.8),
                 (1.7, 2.8)], WOOD, 10)
    keg = keg.banded((-3, BLOOD), (-2.79, WOOD), (-1.8, SLATE), (-1.2, WOOD), (1.2, SLATE),
                     (1.8, WOOD)).turn(x=90)
    flask = lathe([(1.3, -3.2), (2.5, -2.1), (3.1, -0.4), (2.9, 1.1), (2, 2.4), (1, 3), (1.4, 3.9),
                   (0, 4.6)], GOLD, 10).banded((-2.1, BLOOD), (1.1, GLASS), (2.4, GOLD))
    strap = box((15, 0.9, 1.4), DARK_WOOD).at(0, -0.9, 0.2)
    return [
        item.turn(z=10).at(x, -2, 0.2).mirrored() + strap
        for item, x in ((vial, 7.6), (keg, 8.2), (flask, 8.8))
    ]


def _on_head(hat):
    return hat.scale(1.1).at(y=5.2).turn(x=-17, z=-5).at(*HEAD)


def normal_hat():
    return _on_head(
        dome((3.7, 3.4, 3.7), TEAL) + torus(3.6, 0.7, CREAM, 12) +
        ellipsoid(1.1, CREAM, 8, 5).at(y=4))


def hats():
    panels = (TOMATO, SUN, SKY, LEAF)
    cap = dome((4, 3.8, 4), WHITE).paint_faces(lambda p: panels[2 * (p.x > 0) + (p.z > 0)])
    blades = ellipsoid((2, 0.2, 0.8), TOMATO, 6, 4).turn(x=25).at(2.1, 5.6).around(2)
    peak = extrude(oval(3, 2.8, 10), 0.4, SKY).turn(x=90).at(0, 0.4, -3.8)
    propeller = cap + peak + blades + cylinder(0.35, 2.4, SUN, 6).at(y=3.6)

    top_hat = lathe([(5, 0.4), (5.2, 0.9), (3, 0.9), (3.05, 2.5), (3.6, 6.6), (3.2, 7)], NAVY, 14)
    top_hat = top_hat.banded((0.91, TOMATO), (2.5, NAVY))

    angles = [tau * i / 12 for i in range(12)]
    crown = loft([[(r * sin(a), y + spike * (i % 2), r * cos(a)) for i, a in enumerate(angles)]
                  for r, y, spike in ((3.3, 0, 0), (4.3, 3, 2.4), (3.7, 3, 2.2), (2.8, 0, 0))], SUN,
                 caps=False).gradient(GOLD, SUN)
    pearls = join(
        ellipsoid(0.65, colour, 6, 3).at(0, 5.6, 4.1).turn(y=30 + 60 * i)
        for i, colour in enumerate((SKY, TOMATO) * 3))
    crown += pearls + dome((3.1, 4, 3.1), BLOOD, 8, 3) + torus(3.5, 0.75, WHITE, 10).at(y=0.5)
    return [_on_head(hat) for hat in (propeller, top_hat, crown)]


def shield():
    """A bubble that is nearly clear along z, so that it frames the mosquito from behind."""
    radius = 25
    bubble = ellipsoid(
        radius, lambda p: mix(faded("#B8F4FF", 0.5), faded(SKY, 0.05),
                              abs(p.y) / radius * 1.15), 20, 8)
    return bubble.turn(x=90).at(y=1)
