"""The furniture of the mosquito's den, put together from things that humans have lost."""

from math import sin, tau

import items
from common import solid
from kit import scene
from kit.mesh import join
from kit.palette import (BLOOD, CREAM, DARK_WOOD, GOLD, INK, LEAF, NAVY, ORANGE, PINK, PLUM, SKY,
                         SLATE, STEEL, SUN, TEAL, TOMATO, VIOLET, WHITE, WOOD, mix)
from kit.rig import Rig, keyed, layered
from kit.shapes import (box, cylinder, dome, drop, ellipsoid, extrude, heart, lathe, oval, rounded,
                        sheet, star, text, tube)

PALE_WOOD = "#F2D29B"


def _spool(thread):
    profile = [(0.15, 0), (0.15, 0.03), (0.11, 0.04), (0.125, 0.08), (0.115, 0.11), (0.125, 0.14),
               (0.11, 0.18), (0.15, 0.19), (0.15, 0.22)]
    return lathe(profile, PALE_WOOD, 12).banded((0.04, thread), (0.18, PALE_WOOD))


def _match(length):
    return (box((0.035, length, 0.035), PALE_WOOD).at(y=length / 2) + ellipsoid(
        (0.035, 0.05, 0.035), TOMATO, 8, 4).at(y=length))


def _bottle_cap(radius, colour):
    """Faces +z."""
    return (extrude(star(radius, radius * 0.88, 14), radius * 0.2, STEEL) +
            cylinder(radius * 0.84, radius * 0.28, colour, 14, top=radius * 0.76).turn(x=90))


def _lolly_sign(words, width, colour):
    return (extrude(rounded(width, 0.19, 0.094, 4), 0.025, colour) +
            text(words, 0.115, WHITE, 0.018).at(z=0.017))


def level_board():
    """A cracker on two pencils, with the way through the house pinned to it."""
    posts = join(
        _spool(thread).at(x) + items.pencil().turn(x=-90).scale(0.4, 1, 0.4).at(x, 0.74)
        for x, thread in ((0.5, PINK), (-0.5, TEAL)))
    edge = [(x * scallop, y * scallop)
            for i, (x, y) in enumerate(_even(rounded(1.06, 0.78, 0.06, 1), 56))
            for scallop in [1 + 0.035 * (i % 2)]]
    cracker = extrude(edge, 0.05, "#E3A455", 0.012)
    rooms = ((0.26, -0.17, SUN), (0, -0.17, SKY), (-0.26, -0.17, LEAF), (-0.26, 0.01, PINK),
             (0, 0.01, ORANGE), (0.26, 0.01, VIOLET))
    plan = (
        sheet(rounded(0.92, 0.66, 0.01, 1), CREAM).turn(z=1.5).at(z=0.028) +
        sheet([(-0.43, 0.11), (0.43, 0.11), (0, 0.31)], TOMATO).at(z=0.032) +
        join(sheet(rounded(0.24, 0.16, 0.02, 2), colour).at(x, y, 0.032) for x, y, colour in rooms))
    stops = [(x + 0.03 * sin(i * 2.4), y + 0.03 * sin(i * 4), 0.055)
             for i, (x, y, _) in enumerate(rooms)]
    route = (tube(stops + [(0, 0.19, 0.05)], 0.007, BLOOD, 4) +
             join(ellipsoid(0.028, WHITE, 8, 4).at(*stop) for stop in stops) +
             extrude(star(0.07, 0.033), 0.025, SUN, 0.006).at(0, 0.195, 0.055))
    stamp = (extrude(rounded(0.15, 0.18, 0.005, 1), 0.006, WHITE) +
             sheet(rounded(0.12, 0.15, 0.005, 1), SKY).at(z=0.005) +
             sheet(drop(0.034), BLOOD).at(0, -0.015, 0.008))
    board = cracker + plan + route + stamp.turn(z=-16).at(-0.44, 0.26, 0.04)
    solid(
        "Board", posts + board.at(0, 0.67, 0.06) +
        _lolly_sign("LEVELS", 0.84, TOMATO).turn(z=-3).at(0, 1.13, 0.1), 0.05)


def _even(outline, count):
    """`count` points at equal distances around an outline."""
    sides = [(a, b, ((b[0] - a[0])**2 + (b[1] - a[1])**2)**0.5)
             for a, b in zip(outline, outline[1:] + outline[:1])]
    step, points, along = sum(side[2] for side in sides) / count, [], 0
    for a, b, length in sides:
        while along < length and len(points) < count:
            points.append(tuple(p + (q - p) * along / length for p, q in zip(a, b)))
            along += step
        along -= length
    return points


def _stall():
    matchbox = ((box((0.92, 0.34, 0.32), SUN, 0.012) + box(
        (0.94, 0.03, 0.34), DARK_WOOD).at(y=0.165) + box(
            (0.16, 0.28, 0.28), PALE_WOOD).at(-0.5, -0.02) +
                 sheet(rounded(0.8, 0.25, 0.03, 2), NAVY).at(0, -0.01, 0.162) +
                 text("SHOP", 0.13, WHITE, 0.018).at(0, -0.01, 0.166) +
                 sheet(star(0.055, 0.025), SUN).at(0.335, -0.01, 0.166).mirrored()).at(
                     0, 0.17, 0.2))
    poles = (_match(1.19).at(0.49, 0, 0.14) + _match(1.29).at(0.49, 0, -0.32)).mirrored()
    valance = [(-0.07, 0.02), (-0.07, -0.03), (-0.04, -0.07), (0, -0.08), (0.04, -0.07),
               (0.07, -0.03), (0.07, 0.02)]
    awning = join((box((0.14, 0.015, 0.58), colour).turn(x=13).at(0, 1.2, -0.09) +
                   extrude(valance, 0.012, colour).at(0, 1.12, 0.193)).at(0.14 * i - 0.49)
                  for i, colour in enumerate((TEAL, CREAM) * 4))
    potion = lathe([(0.03, 0), (0.055, 0.04), (0.045, 0.085), (0.018, 0.11), (0.022, 0.15)], BLOOD,
                   8)
    potion = potion.banded((0.085, "#D5F3FF"), (0.11, WOOD))
    coins = join(
        cylinder(0.05, 0.018, (SUN, GOLD)[i % 2], 8).at(0.008 * sin(i * 2), 0.019 * i)
        for i in range(4))
    wares = (potion.at(0.36, 0, 0.26) + potion.banded(
        (-1, VIOLET), (0.085, None)).scale(0.8).at(0.25, 0, 0.3) + coins.at(-0.34, 0, 0.28))
    return matchbox + poles + awning + wares.at(y=0.35)


def _beetle():
    black = "#453055"
    shell = ellipsoid((0.3, 0.3, 0.2), TOMATO, 14, 8)
    spots = join(
        dome((0.19, 0.03, 0.19), INK, 8, 1).at(y=0.975).aim(toward).scale(0.3, 0.3, 0.2)
        for toward in ((1, 0.5, 0.25), (0.5, 0.6, -0.7), (0.8, -0.2, -0.6), (0.5, 1, 0)))
    trunk = ((shell + spots.mirrored()).at(0, 0.4, -0.18) + ellipsoid(
        (0.2, 0.27, 0.15), CREAM, 10, 6).at(0, 0.34, -0.08) +
             extrude([(0, 0), (0.08, 0.04),
                      (0.08, -0.04)], 0.03, SKY).mirrored().at(0, 0.5, 0.065) + dome(
                          (0.07, 0.08, 0.1), black, 6, 2).at(0.1, 0, -0.05).mirrored())
    eye = (ellipsoid((0.056, 0.066, 0.04), WHITE, 10, 6) + ellipsoid(
        (0.031, 0.037, 0.02), INK, 8, 4).at(-0.006, -0.004, 0.03) +
           ellipsoid(0.01, WHITE, 4, 3).at(0.004, 0.012, 0.048))
    feeler = (tube([(0.06, 0.12, 0), (0.1, 0.21, 0.02), (0.17, 0.24, 0.05)], 0.009, black, 4) +
              ellipsoid(0.026, TOMATO, 6, 4).at(0.17, 0.24, 0.05))
    moustache = tube([(0, -0.035, 0.155), (0.06, -0.055, 0.15), (0.13, -0.02, 0.125)],
                     [0.016, 0.027, 0], WHITE, 6, 2)
    face = (ellipsoid((0.185, 0.155, 0.15), WHITE, 14, 8).gradient("#6B4A8C", "#B98FD6", 2) +
            (feeler + moustache).mirrored() + ellipsoid(0.032, PINK, 8, 4).at(0, -0.015, 0.16) +
            ellipsoid((0.045, 0.034, 0.02), TOMATO, 8, 4).turn(x=30).at(0, -0.085, 0.115))
    thimble = (lathe([(0.085, 0), (0.085, 0.02), (0.07, 0.025), (0.058, 0.1), (0, 0.12)], STEEL,
                     10).banded((-1, GOLD), (0.025, STEEL)))
    arm = (tube([(0.17, 0.48, -0.04), (0.25, 0.41, 0.03),
                 (0.19, 0.39, 0.13)], 0.024, black, 6, 2) + ellipsoid(
                     (0.045, 0.035, 0.05), WHITE, 8, 4).at(0.18, 0.39, 0.15))
    head = ((face + thimble.at(y=0.135).turn(z=8)).bind("Head") +
            eye.at(0.068, 0.045, 0.12).mirrored().bind("Eyes"))
    return (trunk.bind("Trunk") + head.at(0, 0.67, -0.04) + arm.bind("ArmR") +
            arm.scale(-1, 1, 1).bind("ArmL"))


def _idle(time):
    """He sways and blinks, and waves to customers."""
    beat = sin(tau * time / 2)
    sway = {
        "Trunk": (0, 0, 3 * beat),
        "Trunk.scale": (1, 1 + 0.015 * sin(tau * time), 1),
        "Head": (0, 9 * sin(tau * time / 4), -6 * beat),
        "Eyes.scale": (1, min(1, 0.1 + abs(time % 2 - 0.6) * 9), 1)
    }
    raised = {"ArmR": (-100 + 16 * sin(tau * time * 2.5), 62, 0), "Head": (-5, 0, 7)}
    return layered(sway, keyed({0: {}, 1.8: {}, 2.2: raised, 3.4: raised, 3.8: {}, 4: {}})(time))


def shopkeeper():
    solid("Stall", _stall(), 0.08)
    rig = Rig({
        "Trunk": (None, (0, 0, -0.1)),
        "Head": ("Trunk", (0, 0.55, -0.05)),
        "Eyes": ("Head", (0, 0.715, 0.08)),
        "ArmR": ("Trunk", (0.17, 0.48, -0.04)),
        "ArmL": ("Trunk", (-0.17, 0.48, -0.04))
    })
    rig.skin(scene.node("Beetle", _beetle().occluded(0.06, 0.35)))
    rig.clip("Idle", 4, _idle)


def _die():
    pip = sheet(oval(0.026, sides=8), PLUM)
    faces = (((0, 0), (1, 1), (-1, -1), (1, -1), (-1, 1)), ((1, 1), (0, 0), (-1, -1)),
             ((1, 1), (-1, -1)), ((1, 1), (-1, -1), (1, -1), (-1, 1)))
    return box(0.3, WHITE, 0.04, 2) + join(
        pip.at(0.068 * x, 0.068 * y, 0.152).turn(y=90 * side) for side, face in enumerate(faces)
        for x, y in face)


def slot_machine():
    """A sweet tin on two dice, with a pin for a lever and a bottle cap for a crest."""
    dice = _die().turn(y=8).at(0.18, 0.15) + _die().turn(y=80).at(-0.18, 0.15)
    tin = (extrude(rounded(0.76, 0.7, 0.12, 4), 0.34, VIOLET, 0.03) +
           extrude(rounded(0.79, 0.73, 0.13, 4), 0.04, GOLD).at(z=0.1) +
           extrude(rounded(0.62, 0.32, 0.05), 0.04, SUN, 0.01).at(0, 0.08, 0.175) +
           sheet(rounded(0.57, 0.27, 0.03), PLUM).at(0, 0.08, 0.197) + box(
               (0.4, 0.07, 0.16), STEEL, 0.02).at(0, -0.29, 0.22) +
           text("LUCKY", 0.07, WHITE, 0.015).at(0, -0.145, 0.185))
    coins = join(
        cylinder(0.045, 0.015, SUN, 8).turn(x=20 + 12 * i).at(0.09 * i - 0.09, -0.24, 0.25)
        for i in range(3))
    crest = _bottle_cap(0.19, TOMATO) + extrude(star(0.12, 0.055), 0.03, SUN, 0.008).at(z=0.06)
    lever = (cylinder(0.07, 0.08, GOLD, 10).turn(z=90) + tube([(-0.06, 0, 0),
                                                               (-0.12, 0.42, 0.08)], 0.014, STEEL) +
             ellipsoid(0.07, TOMATO, 10).at(-0.12, 0.44, 0.085))
    solid("Machine",
          dice + (tin + coins + crest.at(0, 0.46, 0.04) + lever.at(-0.38, -0.04)).at(y=0.65), 0.08)

    symbols = (sheet(drop(0.042), BLOOD).at(y=-0.015), sheet(star(0.07, 0.033),
                                                             GOLD), sheet(heart(0.06), PINK))
    reel = (extrude([(0, -0.12), (0.02, -0.1), (0.04, -0.05), (0.04, 0.05), (0.02, 0.1), (0, 0.12)],
                    0.165, lambda p: mix(WHITE, SLATE, (abs(p.y) - 0.05) * 11)).turn(y=-90))
    reels = join((reel + symbol.at(z=0.043)).at(0.18 * i - 0.18, 0.08, 0.197)
                 for i, symbol in enumerate(symbols))
    bulbs = join(
        ellipsoid(0.022, ("#FFF3A0", "#8FF5FF", "#FFA8D0")[i % 3], 6, 3).at(x, y, 0.175)
        for i, (x, y) in enumerate(_even(rounded(0.68, 0.6, 0.1), 20)) if y > -0.25)
    scene.node("Lights", (reels + bulbs).at(y=0.65), "Unlit")
