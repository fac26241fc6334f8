"""Particles. The white ones are tinted by the effect that uses them."""

import things
from outlines import bolt, drop, oval, path, ring, star, tube, twinkle
from paint import (ORANGE, SUN, TOMATO, WHITE, Sprite, flat, glow, icon, inked, light, linear,
                   radial, solid)


def puff():
    lumps = [
        oval(*lump) for lump in ((64, 66, 36), (36, 72, 26), (92, 74, 26), (50, 42, 25),
                                 (82, 44, 23), (62, 92, 24))
    ]
    return flat(radial(52, 44, 80, (0, WHITE), (0.55, WHITE), (1, "#CFCBDC")), *lumps)


def sprites():
    vein = tube("M76 18Q76 52 110 52", 13)
    white = {
        "dot": glow(WHITE, 64, 64, 63),
        "puff": puff(),
        "spark": [glow(WHITE, 64, 64, 44, 0.6),
                  flat(WHITE, star(64, 64, 60, 11, 6))],
        "sparkle": [glow(WHITE, 64, 64, 44, 0.6),
                    flat(WHITE, twinkle(64, 64, 62))],
        "ring": [flat(WHITE, ring(64, 64, 54, 17), opacity=0.25),
                 flat(WHITE, ring(64, 64, 54, 8))],
        "drop": flat(WHITE, drop(64, 78, 42)),
        "confetti": flat(WHITE, path("M40 20Q70 30 92 20Q80 64 88 108Q60 98 36 108Q50 64 40 20Z")),
    }
    for name, drawing in white.items():
        yield name, icon(drawing, "white")
    for name, drawing in {
            "star": things.gold_star(),
            "bolt": [
                glow(SUN, 64, 64, 62, 0.5),
                flat(SUN, bolt(64, 64, 52), grow=4),
                flat(WHITE, bolt(64, 64, 48))
            ],
            "anger": inked(TOMATO, *(vein.turned(a, 64, 64) for a in range(0, 360, 90)), line=4),
            "hit": [
                solid(ORANGE, star(64, 64, 58, 32, 9), line=4),
                flat(light(SUN, 0.2), star(64, 64, 44, 24, 9)),
                flat(WHITE, star(64, 64, 26, 14, 9))
            ],
            "blood": things.blood(),
            "shadow": flat(
                radial(64, 64, 63, (0, "#000000", 1), (0.45, "#000000", 0.8), (0.8, "#000000", 0.2),
                       (1, "#000000", 0)), oval(64, 64, 63)),
    }.items():
        yield name, icon(drawing)
    yield "streak", Sprite(
        256, 32,
        flat(linear(0, 0, 256, 0, (0, WHITE, 0), (0.8, WHITE, 1), (1, WHITE, 1)),
             path("M0 16L236 5C260 5 260 27 236 27Z")), note="white; its head is on the right")
