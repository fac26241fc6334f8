"""Clothes and shoes that fit any build."""
import numpy as np

from kit.palette import CREAM, INK, ORANGE, PINK, WHITE

from . import fields as F
from .figure import ARM, HIP_HEIGHT, KNEE_HEIGHT
from .sculpt import sculpt
from .surface import bead, cuff, hoop, join, rgb, sheet, strand, turned
from .vectors import X, Y, Z, around, euler, facing, mix, spline, vec


class Garment:
    """A shape that trimmings are laid on. Places are (degrees round from the front, height)."""

    def __init__(self, shape):
        self.shape = shape

    def at(self, places, lift=0.0):
        angle, height = np.reshape(places, (-1, 2)).astype(float).T
        rays = np.outer(np.sin(np.radians(angle)), X) + np.outer(np.cos(np.radians(angle)), Z)
        points = F.emerge(self.shape, np.outer(height, Y), rays)
        return points + self.normals(points) * lift

    def normals(self, points):
        return F.normals(self.shape, points, 0.04)

    def band(self, height, width, colour, lift=0.0, steps=18):
        profile = ((-1, -0.03), (-0.85, 0.024 + lift), (0.85, 0.024 + lift), (1, -0.03))
        return sheet([
            self.at([(i * 360 / steps, height + width * up) for i in range(steps)], out)
            for up, out in profile
        ], colour, wrap=True)

    def ribbon(self, places, widths, colour, steps, lift=0.015, flat=0.35, sides=4):
        path = F.settle(self.shape, spline(self.at(places), steps), lift)
        return strand(path, widths, colour, sides, flat=flat, up=self.normals)

    def button(self, place, radius, colour, lift=0.015):
        point = self.at(place, lift)
        disc = turned([(radius, -0.02), (radius * 0.8, 0.012), (0, 0.02)], colour, 7)
        return disc.moved(point[0], facing(self.normals(point)[0]) @ euler(90))

    def pocket(self, place, size, colour, lift=0.03):
        """`size` is half its width in degrees and half its height."""
        outline = vec((1, 1), (0, 1), (-1, 1), (-1, -0.4), (-0.6, -0.9), (0, -1), (0.6, -0.9),
                      (1, -0.4)) * size
        rows = [
            self.at(place + outline * 1.08, lift - 0.04),
            self.at(place + outline * 0.94, lift),
            self.at(place, lift)
        ]
        return sheet(rows, [rgb(colour) * 0.6, colour, colour], wrap=True)

    def bow(self, place, size, colour, lift=0.05):
        """A knot with two hanging ends."""
        angle, height = place
        ends = [
            self.ribbon([
                place, (angle + 7 * side, height - size), (angle + 10 * side, height - size * reach)
            ], [0.035, 0.06, 0.065], colour, 4, lift=lift - 0.01)
            for side, reach in ((-1, 2), (1, 2.5))
        ]
        return join([bead(self.at(place, lift)[0], (0.085, 0.075, 0.075), colour, 6), *ends])


def top(person, colour, sleeve, trim, hem=1.72, skirt=None, triangles=900, bulk=0.03, flare=0.0):
    """Returns a garment and its cloth, still to be worn; the cuffs and arms go on at once.

    `skirt` is the half width at the hem of a garment that hangs free below the seat.
    """
    figure = person.figure
    trunk = F.grown(figure.trunk(), bulk)
    if skirt:
        trunk = F.blend(0.08, trunk, _bell(figure, hem, skirt))
    opening = float(figure.arm_radius(sleeve)) + bulk + 0.012 + flare
    arm = F.common(0.02, F.limb([0 * X, sleeve * X], [figure.arm + bulk, opening]),
                   F.behind((sleeve - 0.02) * X, X))
    shape = F.blend(0.07, trunk, F.both_sides(F.placed(arm, figure.shoulder, ARM)))
    cloth = sculpt(F.common(0.03, shape, F.above(hem - 0.03)), colour, triangles, symmetric=True)
    band = cuff(opening + 0.01, 0.08 + flare * 2, trim).moved(X * (sleeve + 0.01), euler(roll=90))
    person.wear(figure.top_weights, band.moved(figure.shoulder, ARM).paired())
    person.add_arms(sleeve)
    return Garment(trunk), cloth


def hemmed(cloth, hem):
    """Darkens the closed underside of a skirt, so that it reads as the shade inside."""
    outer, under = cloth.split(F.above(hem - 0.012))
    under.colours *= 0.2
    return outer + under


def _bell(figure, hem, width):
    """A softly pleated skirt from the waist down."""

    def field(p):
        drop = np.clip((1.85 - p[:, 1]) / (1.85 - hem), 0, 1.2)
        across = mix(figure.seat[0] * 0.92, width, drop**0.6)
        deep = mix(figure.seat[1] * 0.92, width * 0.86, drop**0.6)
        pleats = 0.012 * drop**2 * np.cos(8 * np.arctan2(p[:, 0], p[:, 2]))
        side = (np.hypot(p[:, 0] / across, p[:, 2] / deep) - 1) * deep - pleats
        return np.maximum(side, p[:, 1] - 1.85)

    return field


def trousers(person, colour, hem, trim, waist=1.85, triangles=520, loose=0.035):
    """Returns the cloth, still to be worn; the turn-ups go on at once."""
    figure = person.figure
    heights = [HIP_HEIGHT, max(hem + 0.05, KNEE_HEIGHT), hem]
    radii = np.maximum(figure.leg_radius(heights), figure.leg * 0.68) + (0.01, loose, loose)
    leg = F.limb([figure.on_leg(height) for height in heights], radii)
    shape = F.common(0.02, F.blend(0.06, figure.trunk(), F.both_sides(leg)), F.above(hem))
    turn_up = cuff(radii[-1] + 0.012, 0.11, trim).moved(figure.on_leg(hem - 0.02))
    # On slim legs set close together a turn-up reaches past the middle, and there it would
    # follow the other leg.
    person.wear(lambda p: figure.leg_weights(p, side=1), turn_up)
    person.wear(lambda p: figure.leg_weights(p, side=-1), turn_up.mirrored())
    return sculpt(shape, colour, triangles, [F.below(waist)], symmetric=True)


def legs(person, up_to, sock=None):
    """Bare legs. `sock` is (height, colour)."""
    figure, skin = person.figure, person.face.skin
    start = sock[0] if sock else 0.15
    heights = [start] + [
        h for h in (0.52, 0.66, 0.78, 0.88, 1.0, 1.12) if start + 0.05 < h < up_to
    ] + [up_to]
    leg = turned(zip(figure.leg_radius(heights), heights), skin, 10)
    if sock:
        radius = figure.leg_radius(start)
        leg += turned([(figure.leg * 0.55, 0.12), (figure.leg * 0.58, 0.3),
                       (radius + 0.01, start - 0.06), (radius + 0.025, start - 0.02),
                       (radius - 0.01, start + 0.02)], sock[1], 10)
    person.wear(figure.leg_weights, leg.moved(figure.on_leg(0)).paired())


def shoes(person, colour, sole, trim=None, width=0.17, toe=0.15, collar=0.27):
    """`trim` is a surface for the right shoe, which stands at the origin."""
    stations = [(-0.17, 0.55, collar * 0.7), (-0.08, 0.86, collar + 0.02),
                (0.08, 0.92, collar + 0.02), (0.2, 1, toe + 0.06), (0.34, 0.94, toe + 0.04),
                (0.44, 0.58, toe * 0.85)]
    arch = vec((1, 0.05), (0.95, 0.5), (0.55, 0.9), (0, 1), (-0.55, 0.9), (-0.95, 0.5), (-1, 0.05))
    rows = [
        np.column_stack([arch * (width * wide, high), np.full(7, z)]) for z, wide, high in stations
    ]
    upper = sheet([vec(0, 0.04, -0.2), *rows, vec(0, 0.05, 0.475)], colour)
    right = [(width * wide + 0.014, 0, z + 0.02 * np.sign(z)) for z, wide, _ in stations[::-1]]
    outline = vec((0, 0, 0.495), *right, (0, 0, -0.22), *[(-x, y, z) for x, y, z in right[::-1]])
    base = sheet([Z * 0.1, outline, outline * 0.99 + Y * 0.065, vec(0, 0.09, 0.1)], sole, wrap=True)
    shoe = upper + base + trim if trim else upper + base
    person.wear(person.figure.leg_weights,
                shoe.moved(person.figure.on_leg(0), euler(0, 6)).paired())


def laces(colour, heights):
    return join([
        strand([(-0.08, y - 0.025, z), (0, y, z), (0.08, y - 0.025, z)], 0.02, colour, 3)
        for y, z in heights
    ])


def _button_eyes(height, forward):
    return bead((0.07, height, forward), 0.024, INK, 4).paired()


def bunny():
    ear = strand([(0.06, 0.22, 0.27), (0.1, 0.35, 0.25), (0.14, 0.45, 0.28)], [0.03, 0.055, 0.03],
                 WHITE, 4, flat=0.5, up=Z)
    return (ear.tinted(PINK, lambda p: np.clip(p[:, 1] * 4 - 1, 0, 1)).paired() +
            _button_eyes(0.205, 0.39) + bead((0, 0.14, 0.455), 0.035, PINK, 5))


def duck():
    return _button_eyes(0.225, 0.38) + bead((0, 0.13, 0.49), (0.11, 0.04, 0.1), ORANGE, 6)


def pompom(colour=CREAM):
    return bead((0, 0.25, 0.3), 0.095, colour, 8)


def neckline(person, colour, width=0.04):
    return hoop(vec(0, 2.945, -0.025), (0, 1, 0.25), person.figure.neck + 0.03, width, colour, 12,
                5)


def collar(person, garment, colour):
    """A turned-down collar with two points."""
    reach = person.figure.neck + 0.02
    angles = np.radians([4, 30, 65, 105, 145, 180])
    ring = np.column_stack([np.sin(angles), 0 * angles, np.cos(angles)])
    fold = ring * (reach + 0.015) + (0, 3.0, -0.03) + np.outer([0.13, 0.04, 0, 0, 0, 0],
                                                               Z * 0.45 - Y)
    edge = F.settle(garment.shape, ring * (reach + 0.11) + Y * 2.89, 0.03)
    edge[:2] = garment.at([(24, 2.7), (42, 2.81)], 0.035)
    rows = [F.settle(garment.shape, edge, -0.02), edge, fold, fold - ring * 0.05 - Y * 0.02]
    return sheet(rows, [rgb(colour) * 0.7, colour, colour, rgb(colour) * 0.8]).paired()


def bathrobe(person, colour, trim, width):
    figure = person.figure
    robe, cloth = top(person, colour, 0.88, trim, hem=0.86, skirt=width, triangles=1220, bulk=0.045,
                      flare=0.03)
    cloth = cloth.painted(person.face.skin, F.behind(Y * 2.5, (1, -0.42, 0)),
                          F.behind(Y * 2.5, (-1, -0.42, 0)), F.behind(0, -Z))
    shawl = [(180, 2.94), (110, 2.96), (48, 2.88), (19, 2.68)]
    widths = [0.085, 0.11, 0.12, 0.085, 0.05]
    over = robe.ribbon(shawl + [(-3, 2.42), (-16, 2.05)], widths, trim, 13, 0.035, 0.5, 6)
    under = robe.ribbon(shawl + [(-3, 2.42)], widths[:4], trim, 10, 0.02, 0.5, 6).mirrored()
    person.wear(figure.skirt_weights, hemmed(cloth, 0.86), over, under,
                robe.band(1.98, 0.07, trim, lift=0.01), robe.bow((-16, 1.98), 0.2, trim),
                robe.band(0.89, 0.07, trim, steps=32),
                robe.ribbon([(-16, 1.9), (-19, 1.4), (-20, 0.93)], 0.045, trim, 5, 0.005),
                robe.pocket((48, 1.5), (15, 0.15), mix(rgb(colour), rgb(trim), 0.35)).paired())
    legs(person, 1.0)


def dots(shape, centres, radius, colour, lift=0.01, sides=9):
    """Flat spots on the surface of a field."""
    cos, sin = around(sides)
    centres = F.settle(shape, centres)
    spots = []
    for centre, normal in zip(centres, F.normals(shape, centres)):
        u, v, _ = facing(normal, (0.1, 1, 0.2)).T
        ring = centre + radius * (np.outer(cos, u) + np.outer(sin, v))
        spots.append(sheet([F.settle(shape, ring, lift), centre + normal * lift], colour,
                           wrap=True))
    return join(spots)
