"""Missions, the den's stations, boosters, upgrades and the two currencies."""

import mosquito
import things
from outlines import arc, box, drop, oval, path, tube
from paint import (BLOOD, CREAM, ICE, INK, LEAF, MINT, NIGHT, ORANGE, PINK, SKIN, SKY, STEEL, SUN,
                   TOMATO, VIOLET, WHITE, WOOD, BUG, ball, dark, flat, gloss, icon, inked, light,
                   place, solid, stamp)
from symbols import ARROW

HAIR = dark(WOOD, 0.55)


def suck():
    return [
        stamp(things.blood(), 54, 68, 0.88),
        solid(WHITE, tube("M60 76L84 20L112 14", 10), line=5),
        flat(SKY, tube("M68 57L71 51", 9), tube("M78 34L81 28", 9), tube("M96 17.5L101 16.5", 9))
    ]


def cage():
    bars = [tube(f"M64 22Q{x} 24 {x} 66L{x} 106", 5) for x in (22, 44, 84, 106)]
    return [
        solid(SUN, arc(64, 16, 8, 0, 360, 4), line=4),
        inked(light(SKY, 0.6), path("M22 106L22 66Q22 24 64 22Q106 24 106 66L106 106Z"), line=5),
        ball(BUG, 64, 80, 25, 23, line=3),
        things.eye(55, 75, 9, 11, line=2),
        things.eye(73, 75, 9, 11, line=2),
        solid(SUN, *bars, tube("M25 54L103 54", 4), line=3),
        solid(SUN, box(14, 104, 100, 15, 7), line=5)
    ]


def computer():
    return [
        solid(STEEL, box(54, 88, 20, 22), box(36, 108, 56, 11, 5)),
        solid(CREAM, box(10, 14, 108, 78, 13)),
        inked(NIGHT, box(20, 24, 88, 56, 6), line=2),
        flat(MINT, tube("M46 40L33 52L46 64", 6), tube("M82 40L95 52L82 64", 6),
             tube("M69 37L59 67", 6))
    ]


def face(y):
    return [
        solid(SKIN, oval(64, y, 39, 42), oval(24, y + 3, 8), oval(104, y + 3, 8), line=5),
        things.eye(49, y - 4, 9, 11, line=2),
        things.eye(79, y - 4, 9, 11, line=2),
        flat(dark(SKIN, 0.2), oval(64, y + 10, 7, 6))
    ]


def man():
    whisker = path("M64 88C52 80 42 88 36 97C48 103 60 99 64 94Z")
    return [
        face(74),
        solid(
            HAIR,
            path("M25 66C10 28 40 8 62 14C80 2 120 22 103 66Q96 56 94 44Q62 54 36 44Q32 56 25 66Z"),
            line=5),
        flat(HAIR, whisker, whisker.mirrored(64)),
        flat(INK, tube("M57 105Q64 109 71 105", 3))
    ]


def woman():
    return [
        solid(ORANGE, oval(64, 66, 52, 50), oval(22, 102, 14), oval(106, 102, 14), line=5),
        face(74),
        solid(ORANGE, path("M22 68C18 14 110 14 106 68Q82 62 70 42Q54 62 22 68Z"), line=3),
        flat(PINK, oval(40, 89, 7, 5), oval(88, 89, 7, 5)),
        flat(BLOOD, path("M51 96Q64 99 77 96Q64 114 51 96Z", 2)),
        solid(PINK, path("M90 24L72 8L70 30Z", 4), path("M90 24L112 20L100 42Z", 4), line=4),
        ball(PINK, 89, 25, 6, line=3)
    ]


def board():
    notes = [(24, 28, -7, CREAM), (68, 32, 6, light(SKY, 0.6))]
    return [
        solid(WOOD, box(8, 14, 112, 100, 13)),
        inked(light(WOOD, 0.35), box(17, 23, 94, 82, 6), line=2),
        [
            inked(colour,
                  box(x, y + 6, 36, 50, 3).turned(angle, x + 18, y), line=3)
            for x, y, angle, colour in notes
        ],
        stamp(things.crosshair(TOMATO), 46, 62, 0.3),
        flat(LEAF, tube("M73 66L80 74L93 56", 6)),
        [ball(TOMATO, x + 18, y + 6, 5, line=3) for x, y, _, _ in notes]
    ]


def shop():

    def flap(i):
        top, low = 22 + i * 16.8, 9 + i * 22
        return path(f"M{top} 16L{top + 16.8} 16L{low + 22} 48C{low + 22} 66 {low} 66 {low} 48Z")

    return [
        solid(CREAM, box(20, 48, 88, 60)),
        solid(WOOD, box(12, 98, 104, 20, 6)),
        flat(INK, *map(flap, range(5)), grow=5),
        [solid(WHITE if i % 2 else TOMATO, flap(i), line=0) for i in range(5)],
        stamp(solid(LEAF, ARROW, line=10), 64, 86, 0.42)
    ]


def slot():
    return [
        solid(STEEL, tube("M98 84L114 78L114 42", 5), line=4),
        ball(TOMATO, 114, 34, 8, line=4),
        solid(TOMATO, path("M12 108L12 42C12 2 100 2 100 42L100 108Z"), box(8, 102, 96, 17, 6)),
        [[inked(WHITE, box(x - 11, 48, 22, 38, 4), line=3),
          flat(BLOOD, drop(x, 70, 7))] for x in (31, 56, 81)],
        stamp(things.gold_star(), 56, 28, 0.25),
        inked(SUN, box(36, 98, 40, 9, 4), line=3)
    ]


def ghost():
    return [
        solid(
            light(VIOLET, 0.7),
            path("M20 112L20 58C20 -4 108 -4 108 58L108 112Q97 96 86 110"
                 "Q75 124 64 108Q53 96 42 112Q31 122 20 112Z")),
        flat(INK, oval(49, 56, 8, 11), oval(79, 56, 8, 11), oval(64, 80, 6, 7)),
        flat(WHITE, oval(47, 52, 3), oval(77, 52, 3)),
        flat(PINK, oval(35, 73, 7, 4), oval(93, 73, 7, 4)),
        gloss(tube("M31 46Q35 28 52 22", 5))
    ]


def rocket():
    fin = path("M44 62L24 94L48 90Z", 4)
    return stamp([
        solid(ORANGE, path("M50 92Q44 116 64 136Q84 116 78 92Z"), line=5),
        flat(SUN, path("M56 94Q54 110 64 121Q74 110 72 94Z")),
        solid(TOMATO, fin, fin.mirrored(64), line=5),
        solid(WHITE, path("M64 -4C96 24 92 66 82 94L46 94C36 66 32 24 64 -4Z"), line=5),
        inked(TOMATO, path("M64 -4Q77 8 83 24L45 24Q51 8 64 -4Z"), line=2),
        ball(SKY, 64, 50, 11, line=4)
    ], 66, 62, 1, 45)


def wings():
    return [
        inked(WHITE, tube("M12 84L36 84", 6), tube("M20 104L54 104", 6), line=4),
        solid(ICE, path("M112 100C80 108 44 92 46 72C52 54 92 72 112 100Z"), line=5),
        solid(ICE, path("M112 98C70 84 16 52 24 22C40 -2 98 36 112 98Z"), line=5),
        flat(SKY, tube("M102 84Q76 48 44 28", 4))
    ]


def upgraded(drawing):
    return [stamp(drawing, 58, 62, 0.92), stamp(solid(LEAF, ARROW, line=11), 100, 98, 0.46)]


def sprites():
    missions = {
        "suck": suck(),
        "fill": things.jar(),
        "electric": things.lightning(),
        "rescue": cage(),
        "hack": computer(),
        "man": man(),
        "woman": woman()
    }
    for number, (meaning, drawing) in enumerate(missions.items(), 1):
        yield f"mission_{number}", icon(drawing, meaning)
    for name, drawing in {
            "board": board(),
            "shop": shop(),
            "slot": slot(),
            "booster_speed": rocket(),
            "booster_shield": things.shield(),
            "booster_stealth": ghost(),
            "upgrade_speed": upgraded(wings()),
            "upgrade_capacity": upgraded(things.jar()),
            "upgrade_suck": upgraded(suck()),
            "coin": things.coin(),
            "blood": things.blood(),
            "mosquito": place(mosquito.head(), 46, 78, 0.29, 10, about=(324, 222)),
    }.items():
        yield name, icon(drawing)
