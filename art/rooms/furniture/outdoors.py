"""The scenery outside a wall's windows: half a sky dome behind z = 0, painted rather than baked."""

from dataclasses import dataclass, replace
from math import cos, pi, sin
from random import Random

from kit.mesh import join
from kit.palette import CREAM, DARK_WOOD, PINK, SUN, TOMATO, WHITE, linear, mix, shade
from kit.shapes import ellipsoid, extrude, loft, oval, sheet, star

from .clutter import patch

DEPTH = 13
HEIGHT = 15


@dataclass
class Sky:
    horizon: str
    zenith: str
    tint: str = WHITE
    starry: bool = False
    # Above the floor, so that the garden shows from below the sill too.
    ground: float = 1.1

    def __call__(self, length):
        reach, dice = length / 2 + 0.6, Random(length)
        land = _land(reach, dice)
        land.colours = [tuple(a * b for a, b in zip(c, linear(self.tint))) for c in land.colours]
        return join([
            self._dome(reach),
            land.at(y=self.ground),
            _stars(reach, dice, self.ground) if self.starry else _clouds(reach, dice),
        ])

    def _dome(self, reach):
        rings = [[(reach * cos(tilt) * cos(a), HEIGHT * sin(tilt),
                   -0.05 - DEPTH * cos(tilt) * sin(a)) for a in (pi * i / 10 for i in range(11))]
                 for tilt in (-0.1, 0.15, 0.3, 0.55, 1, 1.57)]
        dome = loft(rings, WHITE, False)
        dome.faces = [face for i, face in enumerate(dome.faces) if i % 11]
        return dome.inside_out().paint(lambda p: mix(self.horizon, self.zenith, (p.y - 3) / 6))


def _behind(reach, share, distance):
    """A place on the ground `share` of the way round the dome."""
    return reach * distance * cos(pi * share), 0, -DEPTH * distance * sin(pi * share)


def _tree(size, green):
    crown = join(
        ellipsoid(r, green, 8).at(x, y)
        for r, x, y in ((1, 0, 2.7), (0.75, 0.75, 2.1), (0.7, -0.7, 2.2)))
    return (crown.gradient(shade(green, 0.5), mix(green, SUN, 0.25)) +
            patch(0.3, 2.6, DARK_WOOD).at(y=0.8)).scale(size)


def _house(roof):
    return join([
        extrude([(-1, -0.5), (1, -0.5), (1, 2.9), (0, 3.7), (-1, 2.9)], 1.4,
                CREAM).gradient("#E0B890", CREAM),
        extrude([(-1.25, 2.7), (0, 3.7), (1.25, 2.7), (1.25, 3), (0, 4.05), (-1.25, 3)], 1.7, roof),
        patch(0.45, 0.6, "#5AA9E0").at(0.45, 2.3, 0.72).mirrored(),
    ])


def _land(reach, dice):
    lawn = patch(2 * reach, DEPTH, "#78CF5A").turn(x=-90).at(0, -0.3, -DEPTH / 2 - 0.05)
    hills = [
        ellipsoid((4.5, dice.uniform(2.6, 4), 2), WHITE,
                  10).gradient("#3FA85A", "#A8E276").at(*_behind(reach, share, 0.92))
        for share in (0.22, 0.36, 0.5, 0.64, 0.78)
    ]
    trees = [
        _tree(dice.uniform(0.8, 1.05), green).at(*_behind(reach, share, 0.72))
        for share, green in ((0.14, "#45B552"), (0.27, PINK), (0.5, "#45B552"), (0.73, "#7CCB45"),
                             (0.86, "#45B552"),
                             )
    ]
    houses = [
        _house(roof).at(*_behind(reach, share, 0.68))
        for share, roof in ((0.38, TOMATO), (0.62, "#5A7AD0"))
    ]
    picket = sheet([(-0.17, -0.3), (0.17, -0.3), (0.17, 1.5), (0, 1.75), (-0.17, 1.5)],
                   WHITE).gradient("#B8C8D8", WHITE)
    fence = [picket.at(x * 0.55, 0, -3.6) for x in range(-int(reach / 0.55), int(reach / 0.55))]
    return join([
        lawn, *hills, *trees, *houses, *fence,
        patch(2 * reach, 0.16, "#D8E0E8").at(0, 1.1, -3.63)
    ])


def _clouds(reach, dice):
    puff = join(
        sheet(oval(r, r * 0.75, 12), WHITE).at(x, y, 0.02 * x)
        for r, x, y in ((0.9, 0, 0.25), (0.7, 0.9, 0), (0.65, -0.9, 0))).gradient("#DCEBFA", WHITE)
    return join(
        puff.turn(y=(share - 0.5) * 120).at(*_behind(reach, share, 0.72)).at(y=dice.uniform(6, 7.8))
        for share in (0.16, 0.32, 0.45, 0.58, 0.72, 0.85))


def _stars(reach, dice, level):
    twinkles = [
        sheet(star(0.16, 0.06, 4),
              CREAM).at(*_behind(reach, dice.uniform(0.1, 0.9), 0.76)).at(y=level +
                                                                          dice.uniform(4, 8))
        for _ in range(36)
    ]
    return join([
        *twinkles,
        sheet(oval(0.9, sides=20), "#FFF3B8").at(*_behind(reach, 0.56, 0.7)).at(y=level + 4.9),
    ])


DAY = Sky("#DDF4FF", "#48B4F5")
SUNSET = Sky("#FFE09A", "#F58AA0", "#FFDCC0")
NIGHT = Sky("#9A72D0", "#27307A", "#7078C0", starry=True)
NIGHT_FROM_ATTIC = replace(NIGHT, ground=-1.1)
