"""The mosquito as a paper puppet. All parts are drawn in place on one 640 x 640 figure."""

import math
from dataclasses import dataclass

import things
from outlines import arc, box, drop, oval, path, polygon, tube
from paint import (BLOOD, BUG, CREAM, ICE, INK, NAVY, ORANGE, PINK, SKIN, SKY, SUN, TOMATO, WHITE,
                   Sprite, ball, dark, fade, flat, gloss, inked, light, linear, place, solid, stamp)

FIGURE = 640
LINE = 8  # The figure is shown large, next to which the usual line looks thin.


@dataclass
class Part:
    drawing: list
    crop: tuple  # x, y, width and height on the figure.
    pivot: tuple


def wing():
    return [
        inked(linear(40, 190, 280, 350, (0, WHITE), (0.45, ICE), (1, light(SKY, 0.35))),
              path("M276 356C190 372 110 420 78 378C52 338 170 322 276 356Z"), line=7),
        inked(linear(40, 190, 280, 350, (0, WHITE), (0.45, ICE), (1, light(SKY, 0.35))),
              path("M280 350C180 340 30 300 30 216C34 150 170 170 280 350Z"), line=7),
        flat(SKY, tube("M260 334Q160 262 78 224", 4), tube("M176 276Q130 276 92 268", 3),
             opacity=0.55),
        gloss(tube("M48 222Q52 196 84 198", 8), opacity=0.95)
    ]


def belly():
    rx, ry = 112, 82

    def band(start, end):

        def edge(u):
            half = ry * math.sqrt(1 - u * u)
            return [(u * rx - 0.2 * half * math.cos(t * math.pi / 16),
                     half * math.sin(t * math.pi / 16)) for t in range(-8, 9)]

        middle = (start + end) / 2
        half = ry * math.sqrt(1 - middle * middle)
        return polygon(
            edge(start) + [(middle * rx, half)] + edge(end)[::-1] + [(middle * rx, -half)])

    stripes = flat(fade(-ry, ry, WHITE, dark(CREAM, 0.12)), band(-0.68, -0.44), band(-0.2, 0.06),
                   band(0.32, 0.56))
    return place([
        solid(NAVY, path("M-100 -22L-146 4L-100 24Z", 4), line=LINE),
        ball(NAVY, 0, 0, rx, ry, line=LINE), stripes,
        flat(INK, tube(oval(0, 0, rx + 3, ry + 3).data, 8)),
        gloss(tube("M-70 -42Q-36 -66 8 -64", 12), opacity=0.6)
    ], 226, 478, angle=-36)


def body():
    return [
        ball(BUG, 320, 384, 72, 76, line=LINE),
        flat(light(BUG, 0.55), oval(334, 398, 40, 46)),
        flat(light(BUG, 0.15), tube("M308 388Q336 398 362 386", 4),
             tube("M310 412Q336 422 360 410", 4)),
        solid(TOMATO, path("M262 326L380 326Q378 352 352 360L334 388L310 362Q268 358 262 326Z", 4),
              line=6)
    ]


def arm():
    return [
        solid(NAVY, tube("M374 366Q420 412 468 386", 15), line=7),
        solid(WHITE, oval(480, 380, 22), tube("M476 372L472 350", 14), tube("M484 374L504 360", 14),
              tube("M486 382L510 380", 14), line=7)
    ]


def leg(dx, dy):
    return [
        solid(NAVY,
              tube("M316 440Q356 490 326 552", 15).moved(dx, dy), line=7),
        solid(
            TOMATO,
            path("M308 552C320 536 372 552 374 576Q374 588 340 586Q298 584 308 552Z").moved(dx, dy),
            line=7),
        flat(WHITE,
             tube("M313 574Q334 585 369 579", 8).moved(dx, dy))
    ]


def head(happy=True):
    feelers = ([("M296 124Q286 62 236 50", 232, 50),
                ("M358 120Q366 58 414 42", 418,
                 42)] if happy else [("M296 124Q256 56 206 102", 202, 106),
                                     ("M358 120Q410 52 452 100", 456, 104)])
    drawing = [[[solid(NAVY, tube(stalk, 8), line=6),
                 ball(SUN, x, y, 16)] for stalk, x, y in feelers],
               solid(NAVY, path("M304 116L300 88L318 100L328 76L338 100L354 90L348 118Z", 3),
                     line=6),
               ball(BUG, 324, 222, 130, 114, line=LINE),
               gloss(tube("M214 200Q220 166 244 144", 10), opacity=0.45),
               flat(PINK, oval(236, 264, 24, 15, 15), opacity=0.75)]
    for x, y, rx, ry, slope in ((394, 186, 48, 60, 1), (296, 190, 56, 66, -1)):
        px, py = x + (10 if slope < 0 else 2), y + (4 if happy else 16)
        drawing += [
            solid(WHITE, oval(x, y, rx, ry), line=6),
            flat(fade(py - 36, py + 36, dark(SKY, 0.7), SKY), oval(px, py, rx * 0.62, ry * 0.6)),
            flat(INK, oval(px, py - 2, rx * 0.44, ry * 0.44)),
            flat(WHITE, oval(px - 11, py - 17, 11), oval(px + 12, py + 14, 5))
        ]
        if not happy:
            lid = [(x + rx * math.sin(a), y - ry * math.cos(a))
                   for a in (math.radians(d + 20 * slope) for d in range(-78, 79, 12))]
            drawing += [inked(BUG, polygon(lid), line=5)]
    if happy:
        drawing += [
            inked(dark(BLOOD, 0.75), path("M274 274Q314 290 356 282C350 330 286 332 274 274Z"),
                  line=5),
            flat(PINK, oval(314, 308, 21, 10, 6)),
            flat(WHITE, path("M292 281L322 285L320 295L294 292Z"))
        ]
    else:
        drawing += [flat(INK, tube("M282 306Q310 280 340 304", 8))]
    nose, shine = (
        ("M356 232C420 236 500 226 590 204C510 250 430 276 360 272C336 268 334 236 356 232Z",
         "M358 243Q410 248 470 238") if happy else
        ("M356 234C440 226 520 260 548 350C496 286 432 268 360 274C336 270 334 238 356 234Z",
         "M358 245Q410 240 456 254"))
    blush = linear(340, 0, 570, 0, (0, light(ORANGE, 0.25)), (0.4, ORANGE), (1, BLOOD))
    return [drawing, inked(blush, path(nose, 2), line=7), gloss(tube(shine, 6))]


def mirrored(drawing):
    return place(drawing, FIGURE, 0, (-1, 1))


def bandage():
    strip = box(204, 118, 96, 30, 13)
    return [
        solid(SKIN, strip.turned(12, 252, 133), line=5),
        solid(SKIN, strip.turned(-52, 252, 133), line=5),
        flat(CREAM,
             box(238, 122, 28, 22, 4).turned(-52, 252, 133))
    ]


# Back to front.
PARTS = {
    "wing_left": Part(wing(), (20, 168, 272, 236), (276, 352)),
    "wing_right": Part(mirrored(wing()), (348, 168, 272, 236), (364, 352)),
    "belly": Part(belly(), (92, 368, 252, 212), (290, 424)),
    "leg_right": Part(leg(42, -10), (336, 410, 92, 180), (358, 430)),
    "leg_left": Part(leg(0, 0), (294, 420, 92, 180), (316, 440)),
    "arm_right": Part(arm(), (356, 332, 172, 84), (374, 366)),
    "body": Part(body(), (236, 296, 168, 176), (320, 384)),
    "arm_left": Part(mirrored(arm()), (112, 332, 172, 84), (266, 366)),
    "head_happy": Part(head(), (176, 16, 428, 332), (322, 324)),
    "head_sad": Part(head(happy=False), (176, 64, 388, 300), (322, 324)),
    "trophy": Part(stamp(things.trophy(), 516, 338, 1.3, 26), (420, 236, 204, 204), (494, 382)),
    "bandage": Part(bandage(), (196, 80, 112, 108), (252, 133)),
    "tear": Part([solid(SKY, drop(256, 274, 16), line=4),
                  gloss(arc(256, 274, 9, -110, -50, 4))], (232, 240, 48, 56), (256, 248)),
}
PROPS = ("trophy", "bandage", "tear")


def figure(*extras):
    """The assembled mosquito with the named head and props."""
    return [
        part.drawing for name, part in PARTS.items()
        if name in extras or not (name.startswith("head") or name in PROPS)
    ]


def sprites():
    for name, part in PARTS.items():
        x, y, width, height = part.crop
        px, py = part.pivot
        note = (f"pivot ({(px - x) / width:.3f}, {1 - (py - y) / height:.3f}) "
                f"at ({px - FIGURE // 2}, {FIGURE // 2 - py})")
        yield name, Sprite(width, height, place(part.drawing, -x, -y), note=note)
    yield "whole_happy", Sprite(FIGURE, FIGURE, figure("head_happy"), note="assembled")
    yield "whole_sad", Sprite(FIGURE, FIGURE, figure("head_sad", "bandage", "tear"),
                              note="assembled")
