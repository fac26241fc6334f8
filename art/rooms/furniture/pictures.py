"""Framed pictures. Their art is flat shapes in a square from -1 to 1, back to front."""

from math import pi, sin

from kit.mesh import join
from kit.palette import (CREAM, DARK_WOOD, INK, LEAF, NAVY, ORANGE, PINK, SKY, SUN, TEAL, TOMATO,
                         VIOLET, WHITE, shade)
from kit.shapes import oval, sheet, star
from piece import glow, group, panel

from .clutter import patch

LAYER_GAP = 0.004


def blob(x, y, width, height, colour):
    return sheet(oval(width, height, 14), colour).at(x, y)


def ridge(level, swell, phase, colour, waves=1):
    crest = [(x / 8, level + swell * sin(x / 8 * pi * waves + phase)) for x in range(-8, 9)]
    return sheet(crest + [(1, -1), (-1, -1)], colour)


def backdrop(low, high=None):
    return patch(2, 2, low).gradient(low, high or low)


def hills():
    return [
        backdrop("#D8F3FF", SKY),
        blob(-0.5, 0.52, 0.2, 0.26, SUN),
        blob(0.45, 0.6, 0.3, 0.11, WHITE),
        ridge(-0.1, 0.2, 1, "#9ADB6A"),
        patch(0.3, 0.3, CREAM).at(0.3, 0.02),
        sheet([(0.08, 0.16), (0.52, 0.16), (0.3, 0.42)], TOMATO),
        ridge(-0.45, 0.18, 3.5, "#45B552"),
    ]


def sailing():
    return [
        backdrop("#FFE2A8", "#FF9E8A"),
        blob(0.55, 0.1, 0.26, 0.32, "#FFF6C8"),
        ridge(-0.25, 0.04, 0, SKY, 3),
        sheet([(-0.2, -0.2), (0.25, -0.2),
               (-0.2, 0.75)], WHITE) + sheet([(-0.26, -0.2), (-0.6, -0.2), (-0.26, 0.55)], SUN),
        sheet([(-0.65, -0.27), (0.35, -0.27), (0.18, -0.55), (-0.5, -0.55)], TOMATO),
        ridge(-0.56, 0.06, 1, "#2A84D0", 3),
    ]


def blossom():
    petals = sheet(oval(0.15, 0.24, 10), PINK).at(y=0.3).around(6, "z")
    return [
        backdrop(CREAM),
        patch(0.07, 1.1, LEAF).at(y=-0.45),
        blob(0, 0, 0.26, 0.1, LEAF).turn(z=30).at(0.25, -0.55).mirrored(),
        petals.at(y=0.3),
        blob(0, 0.3, 0.17, 0.17, SUN),
    ]


def cat_portrait():
    return [
        backdrop(TEAL),
        blob(0, -0.62, 0.5, 0.38, shade(ORANGE, 0.8)),
        sheet([(0.15, 0.4), (0.55, 0.8), (0.58, 0.15)], ORANGE).mirrored(),
        blob(0, 0.08, 0.62, 0.46, ORANGE),
        blob(0.25, 0.16, 0.08, 0.1, INK).mirrored() + blob(0, -0.13, 0.22, 0.14, CREAM),
        blob(0, -0.05, 0.07, 0.05, PINK),
    ]


def mountains():
    return [
        backdrop("#FFD9A0", VIOLET),
        blob(0.5, 0.55, 0.16, 0.2, CREAM),
        sheet([(-1, -1), (-1, -0.4), (-0.3, 0.6), (0.2, -0.1), (0.5, 0.2), (1, -0.5), (1, -1)],
              NAVY),
        sheet([(-0.3, 0.6), (-0.54, 0.26), (-0.35, 0.33), (-0.25, 0.2), (-0.08, 0.29)], WHITE),
        ridge(-0.65, 0.1, 0, TEAL),
    ]


def fish(colour=ORANGE):
    return [
        sheet([(-0.3, 0), (-0.8, 0.35), (-0.68, 0), (-0.8, -0.35)], shade(colour, 0.75)),
        blob(0.1, 0, 0.55, 0.38, colour),
        blob(0, 0, 0.08, 0.36, WHITE) + blob(0.38, 0.08, 0.07, 0.07, INK),
    ]


def fish_portrait():
    return [backdrop("#2A84D0", "#8FE0F2"), blob(0.7, 0.55, 0.08, 0.08, WHITE), *fish()]


def moon():
    stars = join(
        sheet(star(0.14, 0.06), CREAM).at(x, y) for x, y in ((0.6, 0.6), (0.5, -0.5), (-0.7, -0.7)))
    return [
        backdrop(NAVY),
        blob(-0.15, 0.1, 0.55, 0.55, SUN),
        blob(0.12, 0.22, 0.44, 0.44, NAVY), stars,
    ]


def cherries():
    stalk = sheet([(0.3, -0.1), (0.37, -0.1), (0.03, 0.7), (-0.03, 0.7)], LEAF)
    return [
        backdrop("#FFE9A8"),
        stalk.mirrored(),
        blob(0.35, -0.3, 0.3, 0.3, TOMATO).mirrored() + blob(0.28, 0.66, 0.28, 0.11, LEAF),
        blob(0.44, -0.2, 0.06, 0.08, WHITE),
    ]


def racer():
    wheels = [
        blob(0.48, -0.38, r, r * 1.3, tint).mirrored() for r, tint in ((0.18, INK), (0.08, CREAM))
    ]
    return [
        backdrop(SUN, ORANGE),
        patch(2, 0.45, NAVY).at(y=-0.775),
        blob(-0.1, 0.05, 0.42, 0.38, TOMATO),
        blob(-0.05, 0.1, 0.28, 0.22, "#D8F3FF"),
        blob(0, -0.18, 0.85, 0.26, TOMATO), *wheels,
    ]


def stacked(layers):
    return join(layer.at(z=LAYER_GAP * i) for i, layer in enumerate(layers))


def frame(width, height, colour, border=0.14, depth=0.14):
    side = panel(border, height + 2 * border, depth, colour, 0).at((width + border) / 2)
    return group(
        side.mirrored(),
        [panel(width, border, depth, colour, 0).at(y=y * (height + border) / 2) for y in (-1, 1)],
    )


def picture(art, width, height, colour=DARK_WOOD, mount=0.12):
    canvas = stacked(art()).scale(width / 2 - mount, height / 2 - mount, 1).at(z=0.066)
    # The canvas is too thinly layered to bake, so it is dimmed to the light on a wall.
    canvas.colours = [shade(tint, 0.85) for tint in canvas.colours]
    return group(frame(width, height, colour), panel(width, height, 0.06, WHITE, 0), glow(canvas))


def photo(art, colour):
    """A small picture that stands on a shelf."""
    return picture(art, 1.2, 1.4, colour).scale(0.42).at(y=0.35).turn(x=-10)
