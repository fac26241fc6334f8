"""Floors, wallpapers and rugs. A pattern maps grids of coordinates (u, v), in units, to colours."""

import numpy as np

from kit.palette import linear

EDGE = 0.02


def ink(colour):
    return np.array(linear(colour)[:3])


def over(image, colour, distance, opacity=1.0, edge=EDGE):
    """Paints where the signed `distance` is negative."""
    cover = np.clip(0.5 - distance / edge, 0, 1)[..., None] * opacity
    return image * (1 - cover) + (colour if isinstance(colour, np.ndarray) else ink(colour)) * cover


def wrap(x, period):
    """The offset from the nearest multiple of `period`."""
    return (x + period / 2) % period - period / 2


def chance(i, j=0):
    return (np.sin(i * 127.1 + j * 311.7 + 1.3) * 43758.5453) % 1


def pick(colours, share):
    return np.array([ink(colour) for colour in colours])[(share * len(colours)).astype(int)]


def noise(u, v):
    i, j = np.floor(u), np.floor(v)
    s, t = (x * x * (3 - 2 * x) for x in (u - i, v - j))
    return (chance(i, j) *
            (1 - s) + chance(i + 1, j) * s) * (1 - t) + (chance(i, j + 1) *
                                                         (1 - s) + chance(i + 1, j + 1) * s) * t


def rounded(u, v, half_width, half_height, radius):
    x, y = np.abs(u) - half_width + radius, np.abs(v) - half_height + radius
    return np.hypot(np.maximum(x, 0), np.maximum(y, 0)) + np.minimum(np.maximum(x, y), 0) - radius


def _shaded(image, amount):
    return image * (1 + amount)[..., None]


def plain(colour, mottle=0.04):
    return lambda u, v: _shaded(ink(colour), (noise(u * 0.9, v * 0.9) - 0.5) * mottle)


def turned(pattern):
    return lambda u, v: pattern(v, u)


def split(height, lower, upper):
    return lambda u, v: np.where((v < height)[..., None], lower(u, v), upper(u, v))


def _boards(colours, seam, along, across, board, joint):
    grain = noise(along * 0.7 + board * 40, across * 11) + 0.5 * noise(along * 2, across * 24)
    return over(_shaded(pick(colours, board), (grain - 0.75) * 0.15), seam, joint - 0.012, 0.75)


def planks(colours, seam, width=0.8, length=5.0):

    def paint(u, v):
        row = np.floor(v / width)
        along = u + chance(row) * length
        joint = np.minimum(np.abs(wrap(v, width)), np.abs(wrap(along, length)))
        return _boards(colours, seam, along, v, chance(row, np.floor(along / length)), joint)

    return paint


def chevrons(colours, seam, column=1.6, width=0.7):

    def paint(u, v):
        across = v + np.abs(wrap(u, column * 2))
        joint = np.minimum(np.abs(wrap(across, width)) * 0.7, np.abs(wrap(u, column)))
        board = chance(np.floor(across / width), np.floor(u / column))
        return _boards(colours, seam, u, across, board, joint)

    return paint


def tiles(colours, grout, width, height=None, stagger=0.0, chequer=False, gap=0.022):
    height = height or width

    def paint(u, v):
        row = np.floor(v / height)
        u = u + row * stagger * width
        column = np.floor(u / width)
        share = (row + column) % 2 / 2 if chequer else chance(column, row)
        x, y = wrap(u - width / 2, width), wrap(v - height / 2, height)
        rim = rounded(x, y, width / 2 - gap, height / 2 - gap, 0.07)
        bevel = np.clip(1 + rim / 0.07, 0, 1) * np.clip(y / height * 3, -1, 1)
        glaze = (chance(row, column) - 0.5) * 0.06 + bevel * 0.16
        return over(_shaded(pick(colours, share), glaze), grout, -rim)

    return paint


def dotted_tiles(colour, dot, grout, size):
    base = tiles([colour], grout, size)

    def paint(u, v):
        diamond = np.abs(wrap(u, size)) + np.abs(wrap(v, size)) - size * 0.22
        return over(over(base(u, v), grout, diamond - 0.05), dot, diamond)

    return paint


def panels(colour, width, height):

    def paint(u, v):
        y = v - height / 2 - 0.15
        rim = rounded(wrap(u, width), y, width / 2 - 0.2, height / 2 - 0.45, 0.08)
        image = over(plain(colour)(u, v), ink(colour) * 0.9, rim)
        lit = _shaded(ink(colour), -np.sign(y) * 0.12 - 0.18)
        return over(image, lit, np.abs(rim) - 0.03)

    return paint


def stripes(ground, band, period=1.2, pin=None):

    def paint(u, v):
        image = over(plain(ground)(u, v), band, np.abs(wrap(u, period)) - period * 0.2)
        if pin:
            image = over(image, pin, np.abs(np.abs(wrap(u, period)) - period * 0.27) - 0.012)
        return image

    return paint


def flower(x, y):
    return np.hypot(x, y) - 0.7 - 0.3 * np.abs(np.cos(2.5 * np.arctan2(x, y)))


def star(x, y):
    angle = np.abs(wrap(np.arctan2(x, y), 2 * np.pi / 5))
    return np.hypot(x, y) * np.cos(angle - 1.1) - 0.45


def dot(x, y):
    return np.hypot(x, y) - 1


def bubble(x, y):
    return np.minimum(np.abs(dot(x, y)) - 0.08, dot(x + 0.4, y - 0.4) + 0.8)


def diamond(x, y):
    return np.abs(x) * 1.3 + np.abs(y) - 1


def heart(x, y):
    return np.hypot(x, y * 1.15 - 0.62 * np.sqrt(np.abs(x)) + 0.3) - 0.85


def sprig(x, y):
    leaves = (np.hypot((np.abs(x) - 0.36) * 0.8,
                       (wrap(y, 0.6) - np.abs(x) * 0.6 + 0.22) * 1.9) - 0.27)
    return np.maximum(np.minimum(leaves, np.abs(x) - 0.04), np.abs(y) - 0.92)


def printed(ground, motif, colours, size, period, shift=0.0, centre=None):
    """`motif` in staggered rows on the pattern `ground`."""

    def paint(u, v):
        row = np.round(v / period)
        u = u + (row / 2 + shift) * period
        x, y = wrap(u, period) / size, wrap(v, period) / size
        image = over(ground(u - (row / 2 + shift) * period, v),
                     pick(colours, chance(np.round(u / period), row)),
                     motif(x, y) * size,
                     )
        return over(image, centre, (np.hypot(x, y) - 0.3) * size) if centre else image

    return paint


def scalloped(height, lower, upper, period=1.0):

    def paint(u, v):
        crest = height + 0.3 * period * np.sqrt(np.maximum(1 -
                                                           (wrap(u, period) * 2 / period)**2, 0))
        return over(upper(u, v), lower(u, v), v - crest)

    return paint


def with_rug(floor, at, size, bands, field=None, radius=0.25, band=0.28, fringe=None):
    """Lays a rug on `floor`: `bands` of colour from the rim inwards, then the pattern `field`."""

    def paint(u, v):
        x, y = u - at[0], v - at[1]
        rim = rounded(x, y, size[0] / 2, size[1] / 2, min(radius, *np.divide(size, 2)))
        image = floor(u, v)
        if fringe:
            tassels = np.maximum(rounded(x, y, size[0] / 2 + 0.3, size[1] / 2 - 0.15, 0),
                                 np.abs(wrap(y, 0.18)) - 0.04,
                                 )
            image = over(image, fringe, tassels)
        image = over(image, image * 0.5, rim - 0.03, edge=0.14)
        pile = image
        for index, colour in enumerate(bands):
            pile = over(pile, colour, rim + index * band - (0.05 if index == 0 else 0))
        if field:
            pile = over(pile, field(x, y), rim + len(bands) * band)
        weave = (noise(x * 16, y * 16) - 0.5) * 0.12 - 0.22 * np.clip(1 + rim / 0.09, 0, 1)
        return over(image, _shaded(pile, weave), rim)

    return paint


def with_stains(floor, colour, stains):
    """Blots of `colour`, each (x, z, radius)."""

    def paint(u, v):
        image, wobble = floor(u, v), 0.6 + noise(u * 1.7, v * 1.7) * 0.8
        for x, z, radius in stains:
            image = over(image, colour, np.hypot(u - x, v - z) - radius * wobble, 0.4, 0.06)
        return image

    return paint
