"""The slot machine's cabinet, lever, bulbs and reel symbols."""

import things
from outlines import box, oval, path, tube
from paint import (CREAM, INK, ORANGE, PLUM, STEEL, SUN, TOMATO, VIOLET, WHITE, Sprite, ball, dark,
                   fade, flat, gloss, glow, inked, linear, place, solid, stamp)
from widgets import slab

REELS = (260, 500, 740)


def frame():
    pointer = path("M100 452L134 480L100 508Z", 6)
    drum = linear(0, 300, 0, 660, (0, dark(CREAM, 0.3)), (0.25, CREAM), (0.5, WHITE), (0.75, CREAM),
                  (1, dark(CREAM, 0.3)))
    return [
        solid(STEEL, box(930, 470, 60, 130, 18)),
        solid(SUN, path("M130 240C130 -50 870 -50 870 240Z")),
        inked(fade(50, 220, VIOLET, dark(VIOLET)), path("M166 230C176 -6 824 -6 834 230Z"), line=4),
        stamp(things.coin(), 262, 164, 0.55, -14),
        stamp(things.blood(), 738, 162, 0.55, 14),
        slab(TOMATO, 50, 206, 900, 600, 64, lip=20),
        solid(SUN, box(104, 264, 792, 432, 40)),
        inked(PLUM, box(134, 290, 732, 380, 22), line=4),
        [inked(drum, box(x - 110, 300, 220, 360, 12), line=3) for x in REELS],
        solid(TOMATO, pointer, pointer.mirrored(500), line=5),
        gloss(tube("M120 320Q118 278 160 277", 7)),
        slab(VIOLET, 20, 750, 960, 196, 48, lip=20),
        gloss(box(40, 762, 920, 44, 22), opacity=0.16),
        [
            flat(dark(VIOLET, 0.5), tube(f"M{x} {y}L{x + 130} {y}", 12)) for x in (84, 786)
            for y in (826, 854, 882)
        ]
    ]


def reel_shade():
    return flat(linear(0, 0, 0, 360, (0, INK, 0.6), (0.26, INK, 0), (0.74, INK, 0), (1, INK, 0.6)),
                box(0, 0, 220, 360, 12))


def pile(drawing):
    return [stamp(drawing, x, y, 0.6) for x, y in ((64, 40), (38, 86), (90, 86))]


def sprites():
    symbols = [(things.coin(), "coins"), (things.blood(), "blood"),
               (pile(things.coin()), "more coins"), (pile(things.blood()), "more blood"),
               (things.money_bag(), "a bag of coins"), (things.jar(), "a jar of blood"),
               ([
                   stamp(things.trophy(), 64, 62, 0.95),
                   stamp(things.coin(), 24, 102, 0.36),
                   stamp(things.coin(), 104, 102, 0.36)
               ], "the jackpot, in coins")]
    for number, (drawing, meaning) in enumerate(symbols):
        yield f"symbol_{number}", Sprite(176, 176, place(drawing, scale=1.375), note=meaning)
    yield from {
        "frame": Sprite(
            1000, 960, frame(),
            note="reels of 220 x 360 go on top at x -240, 0, 240 and y 0; title at (0, 345); "
            "spin button at (0, -362); bulbs on the red border at x ±423 and y 245, -244"),
        "reel_shade": Sprite(220, 360, reel_shade(), note="over a reel's symbols"),
        "lever": Sprite(120, 360, [
            solid(STEEL, tube("M60 320L60 80", 20)),
            ball(TOMATO, 60, 58, 48),
            gloss(oval(43, 38, 14, 9, -40)),
            ball(SUN, 60, 320, 28)
        ], note="pivot (0.5, 0.111) at (500, -55) of the frame"),
        "bulb_on": Sprite(72, 72, [
            glow(SUN, 36, 36, 36),
            inked(SUN, oval(36, 36, 15), line=3),
            flat(WHITE, oval(36, 36, 11))
        ]),
        "bulb_off": Sprite(
            72, 72,
            [ball(dark(ORANGE, 0.35), 36, 36, 15, line=3),
             gloss(oval(31, 30, 4), opacity=0.5)]),
    }.items()
