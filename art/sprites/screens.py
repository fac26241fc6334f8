"""The logo and the pictures that cover the screen."""

import random

import mosquito
import things
from lettering import word
from outlines import Outline, box, drop, oval, polar, polygon, tube, twinkle
from paint import (BLOOD, CREAM, INK, ORANGE, PINK, PLUM, SUN, VIOLET, WHITE, Sprite, dark, fade,
                   flat, gloss, inked, light, linear, place, radial, solid, stamp)


def logo():
    poses = ((-7, 160, -4), (3, 380, 6), (-3, 560, -2), (6, 760, 4))
    letters = [
        letter.turned(angle, x, 360).moved(0, dy)
        for letter, (angle, x, dy) in zip(word("VELT", 96, 250, 210, 76, 14), poses)
    ]
    depth = [letter.moved(0, dy) for letter in letters for dy in (0, 12, 24)]
    drawing = [flat(INK, *depth, grow=33), flat(CREAM, *depth, grow=26), flat(INK, *depth, grow=12)]
    for letter in letters:
        drawing += [
            flat(dark(ORANGE, 0.35), letter.moved(0, 24), letter.moved(0, 12)),
            flat(fade(210, 500, WHITE, SUN), letter),
            flat(linear(0, 210, 0, 500, (0, light(SUN, 0.5)), (0.45, SUN), (1, ORANGE)),
                 tube(letter.data, 64).moved(0, 2))
        ]
    shines = [
        tube(data, 13)
        for data in ("M70 252L86 286", "M332 244L392 247", "M516 244L518 290", "M714 232L784 239")
    ]
    return [
        drawing,
        gloss(*shines, opacity=0.85),
        place(mosquito.figure("head_happy"), 1146, 262, (-0.76, 0.76), -16, about=(320, 320)),
        stamp(things.blood(), 930, 452, 0.8, 8),
        things.sparkle(236, 186, 30),
        things.sparkle(650, 330, 20)
    ]


def window_icon():
    return [
        inked(radial(128, 110, 170, (0, light(SUN, 0.6)), (1, SUN)), box(8, 8, 240, 240, 54),
              line=8),
        place(mosquito.head(), 100, 146, 0.55, 24, about=(324, 222))
    ]


def wedges(centre, radius, count):
    half = 90 / count
    return [
        polygon([centre, polar(*centre, radius, a - half),
                 polar(*centre, radius, a + half)]) for a in (360 * i / count for i in range(count))
    ]


def speed_lines():
    dice, lines = random.Random(4), []
    for i in range(56):
        angle, half = i * 360 / 56 + dice.uniform(-2.5, 2.5), dice.uniform(0.25, 0.7)
        lines.append(
            gloss(
                polygon([
                    polar(0, 0, dice.uniform(170, 270), angle),
                    polar(0, 0, 400, angle - half),
                    polar(0, 0, 400, angle + half)
                ]), opacity=round(dice.uniform(0.35, 0.8), 2)))
    return place(lines, 480, 270, (16 / 9, 1))


def backdrop():
    """Drops and stars on violet, for behind menus and the loading bar."""
    marks = [
        (drop(0, 0, 26) if
         (row + column) % 2 else twinkle(0, 0, 30)).turned(18, 0,
                                                           0).moved(column * 192 + row % 2 * 96,
                                                                    row * 180) for row in range(7)
        for column in range(11)
    ]
    return [
        flat(
            radial(960, 480, 1150, (0, light(VIOLET, 0.15)), (0.55, dark(VIOLET, 0.25)), (1, PLUM)),
            box(0, 0, 1920, 1080)),
        gloss(*marks, opacity=0.07)
    ]


def wipe():
    """A curtain whose lower edge drips."""
    dice, edge = random.Random(2), "M0 0L0 1120"
    for x in range(0, 1920, 192):
        tip = dice.randint(1200, 1340)
        edge += (f"Q{x + 48} 1120 {x + 48} 1168L{x + 48} {tip}"
                 f"C{x + 48} {tip + 64} {x + 144} {tip + 64} {x + 144} {tip}"
                 f"L{x + 144} 1168Q{x + 144} 1120 {x + 192} 1120")
    curtain = Outline(edge + "L1920 0Z")
    return [flat(INK, curtain.moved(0, 10)), flat(fade(0, 1400, PLUM, VIOLET), curtain)]


def sprites():
    # The hole runs against the frame, which leaves it unfilled.
    iris = Outline(box(0, 0, 1024, 1024).data + oval(512, 512, 256).mirrored(512).data)
    band = linear(0, 0, 1920, 0, (0, VIOLET), (0.25, PINK), (0.5, SUN), (0.75, PINK), (1, VIOLET))
    vignette = radial(0, 0, 382, (0, BLOOD, 0), (0.5, BLOOD, 0), (0.75, BLOOD, 0.42),
                      (1, dark(BLOOD), 0.9))
    corner = tube("M14 110L14 40Q14 14 40 14L110 14", 12)
    yield from {
        "logo": Sprite(1380, 580, logo()),
        "window_icon": Sprite(256, 256, window_icon()),
        "backdrop": Sprite(1920, 1080, backdrop()),
        "vignette": Sprite(960, 540,
                           place(flat(vignette, box(-270, -270, 540, 540)), 480, 270, (16 / 9, 1)),
                           note="stretch over the screen"),
        "speed_lines": Sprite(960, 540, speed_lines(), note="stretch over the screen"),
        "rays": Sprite(
            1024, 1024,
            flat(radial(512, 512, 508, (0, WHITE, 0.95), (0.5, WHITE, 0.45), (1, WHITE, 0)),
                 *wedges((512, 512), 512, 14)), note="white: tint and turn it"),
        "viewfinder": Sprite(
            320, 320, inked(WHITE, *(corner.turned(a, 160, 160) for a in range(0, 360, 90)),
                            line=4), (128, 128, 128, 128)),
        "frame": Sprite(
            120, 120,
            inked(
                WHITE,
                tube(
                    "M26 14 L94 14 Q106 14 106 26 L106 94 Q106 106 94 106 "
                    "L26 106 Q14 106 14 94 L14 26 Q14 14 26 14 L30 14", 12), line=4),
            (40, 40, 40, 40), note="hollow; it covers the edge of what lies 14 inside it"),
        "iris": Sprite(1024, 1024, flat(INK, iris), note="a plum sheet with a hole 512 across"),
        "wipe": Sprite(1920, 1400, wipe(), note="slides down; its top 1120 are opaque"),
        "reward_band": Sprite(1920, 480, [
            solid(SUN, box(-20, 8, 1960, 464)),
            inked(band, box(-20, 30, 1960, 420), line=4),
            gloss(
                *(polygon([(x, 450), (x + 160, 30), (x + 260, 30), (x + 100, 450)])
                  for x in range(-120, 1920, 240)), opacity=0.12)
        ]),
    }.items()
