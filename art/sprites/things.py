"""Small pictures that several sprites share, each on the 128 x 128 grid."""

from outlines import arc, bolt, box, drop, oval, path, ring, star, tube, twinkle
from paint import (BLOOD, CREAM, ICE, INK, ORANGE, SKY, SUN, TOMATO, VIOLET, WHITE, WOOD, dark,
                   fade, flat, gloss, inked, light, solid)


def sparkle(x, y, radius):
    return inked(WHITE, twinkle(x, y, radius), line=3)


def coin():
    return [
        inked(dark(ORANGE, 0.15), oval(64, 65, 54)),
        flat(fade(11, 111, light(SUN, 0.7), SUN), oval(64, 61, 53, 50)),
        flat(dark(SUN, 0.32), oval(64, 61, 39, 37)),
        flat(fade(28, 98, dark(SUN, 0.12), SUN), oval(64, 63, 37, 34)),
        flat(dark(ORANGE, 0.1), star(64, 67, 23, 11, rounding=7)),
        flat(light(SUN, 0.75), star(64, 63, 23, 11, rounding=7)),
        gloss(arc(64, 61, 45, -70, -25, 5), opacity=0.95)
    ]


def blood():
    return [
        solid(BLOOD, drop(64, 78, 41)),
        gloss(tube("M38 80Q36 64 49 48", 8)),
        gloss(oval(42, 94, 4)),
        flat(light(BLOOD, 0.3), arc(64, 78, 33, 110, 170, 5))
    ]


def jar():
    return [
        solid(ICE, box(24, 36, 80, 84, 24), box(38, 22, 52, 24)),
        flat(fade(58, 116, light(BLOOD, 0.15), dark(BLOOD)),
             path("M29 64Q46 54 64 62Q82 70 99 60L99 96Q99 115 80 115L48 115Q29 115 29 96Z")),
        gloss(drop(68, 95, 11), opacity=0.9),
        gloss(tube("M38 52L38 92", 7), opacity=0.6),
        solid(SUN, box(32, 10, 64, 18, 7))
    ]


def shield():
    shape = path("M64 10Q86 24 110 24C114 72 98 102 64 119C30 102 14 72 18 24Q42 24 64 10Z")
    return [
        solid(SUN, shape),
        solid(SKY, shape.mapped(lambda x, y: (64 + (x - 64) * 0.76, 62 + (y - 62) * 0.76)), line=3),
        gloss(path("M64 23L64 105C38 92 26 70 29 33Q47 33 64 23Z"), opacity=0.25),
        flat(WHITE, star(64, 61, 19, 9, rounding=5))
    ]


def lightning():
    return [solid(SUN, bolt(64, 64, 54)), gloss(tube("M66 31L44 61", 5))]


def gift():
    bow = path("M64 40C52 6 22 8 30 28Q36 40 64 40Z")
    return [
        solid(SUN, bow, bow.mirrored(64)),
        solid(TOMATO, box(22, 58, 84, 60, 9)),
        solid(TOMATO, box(14, 42, 100, 22, 7)),
        solid(SUN, box(54, 40, 20, 78, 3), line=3),
        gloss(tube("M22 49L42 49", 4))
    ]


def money_bag():
    return [
        solid(
            WOOD,
            path("M50 40L38 14Q52 20 64 11Q76 20 90 14L78 40"
                 "C116 62 126 119 80 119L48 119C2 119 12 62 50 40Z")),
        solid(TOMATO, tube("M46 41L82 41", 8), line=4),
        solid(SUN, oval(64, 84, 22), line=4),
        flat(CREAM, star(64, 85, 12, 6, rounding=3)),
        gloss(tube("M29 84Q31 68 42 58", 5), opacity=0.5)
    ]


def heart_outline():
    return path("M64 34C78 4 120 14 119 50C118 78 88 98 64 116C40 98 10 78 9 50C8 14 50 4 64 34Z")


def heart():
    return [
        solid(BLOOD, heart_outline()),
        gloss(oval(33, 38, 13, 8, -45)),
        gloss(oval(22, 57, 3.5))
    ]


def gold_star():
    return [solid(SUN, star(64, 68, 51, 27, rounding=10)), gloss(tube("M30 54L51 50L62 29", 5))]


def trophy():
    handle = tube("M34 26L14 26Q12 58 42 62", 7)
    return [
        solid(SUN, handle, handle.mirrored(64), line=4),
        solid(SUN, path("M30 12L98 12C100 52 88 70 70 77L72 102L56 102L58 77C40 70 28 52 30 12Z"),
              line=4),
        solid(SUN, box(26, 7, 76, 10, 5), line=3),
        solid(VIOLET, box(38, 102, 52, 18, 5), line=4),
        flat(dark(ORANGE, 0.1), star(66, 43, 14, 7, rounding=3)),
        gloss(tube("M39 26Q39 46 46 57", 5))
    ]


def crosshair(colour):
    ticks = [tube("M64 12L64 36", 11).turned(a, 64, 64) for a in range(0, 360, 90)]
    return [solid(colour, ring(64, 64, 38, 11), *ticks), solid(TOMATO, oval(64, 64, 9), line=4)]


def eye(x, y, rx, ry, look=(0.15, 0.05), line=4):
    px, py = x + look[0] * rx, y + look[1] * ry
    return [
        solid(WHITE, oval(x, y, rx, ry), line=line),
        flat(INK, oval(px, py, rx * 0.55, ry * 0.55)),
        flat(WHITE, oval(px - rx * 0.18, py - ry * 0.22, rx * 0.2))
    ]
