"""Signs for buttons and the HUD."""

import things
from lettering import word
from outlines import arc, box, drop, oval, path, polygon, ring, star, tube
from paint import (BLOOD, CREAM, ICE, INK, LEAF, NIGHT, ORANGE, PLUM, SKIN, SKY, STEEL, SUN, TOMATO,
                   WHITE, Sprite, ball, dark, flat, gloss, icon, inked, light, place, radial, solid,
                   stamp)

ARROW = path("M64 16L108 64L80 64L80 110L48 110L48 64L20 64Z", 10)
CHEVRON = tube("M26 82L64 44L102 82", 24)


def hand():
    return [
        solid(WHITE, tube("M76 26L76 120", 34), tube("M108 92L108 130", 32),
              tube("M138 102L138 136", 30), tube("M165 116L163 146", 27),
              tube("M30 120L70 168", 32),
              path("M59 110L178 130C180 172 166 186 156 200L84 200C66 186 56 160 59 110Z")),
        flat(INK, tube("M93 84L93 112", 5), tube("M124 92L124 118", 5), tube("M153 104L152 126", 5),
             tube("M57 112L59 138", 5)),
        flat(dark(WHITE, 0.28), *(tube(f"M{x} 150L{x} 174", 5) for x in (100, 121, 142))),
        solid(SKY, box(74, 196, 92, 32, 12)),
        gloss(tube("M86 205L126 205", 5))
    ]


def swatting_hand():
    fingers = [
        tube(data, 38)
        for data in ("M126 170L98 62", "M160 160L156 40", "M192 164L212 54", "M218 184L260 100")
    ]
    palm = path(
        "M104 150L238 160C244 220 222 250 204 268L204 290L128 290L128 266C104 240 98 200 104 150Z")
    return [
        inked(WHITE, arc(170, 250, 150, -76, -48, 7), arc(170, 250, 156, 52, 78, 7), line=4),
        solid(SKIN, *fingers, tube("M124 236Q84 214 62 172", 40), palm, line=8),
        flat(dark(SKIN, 0.35), tube("M130 192Q160 206 158 244", 6),
             tube("M150 180Q186 192 218 186", 6)),
        gloss(tube("M92 62L100 94", 8), tube("M149 40L150 76", 8), tube("M206 52L200 84", 8),
              opacity=0.5),
        solid(TOMATO, box(114, 276, 104, 34, 12), line=8)
    ]


def gear():
    teeth = [box(53, 10, 22, 30, 6).turned(a, 64, 64) for a in range(0, 360, 45)]
    return [solid(WHITE, oval(64, 64, 40), *teeth), inked(PLUM, oval(64, 64, 12))]


def lock():
    return [
        solid(STEEL, tube("M40 62L40 42C40 8 88 8 88 42L88 62", 13)),
        solid(SUN, box(20, 56, 88, 62, 15)),
        flat(INK, oval(64, 81, 9), tube("M64 84L64 101", 8)),
        gloss(tube("M30 82L30 70Q30 66 38 66", 5))
    ]


def camera():
    return [
        solid(TOMATO, box(20, 25, 18, 12, 3), line=4),
        solid(WHITE, box(10, 36, 108, 74, 15), path("M42 38L50 22L80 22L88 38Z", 4)),
        solid(STEEL, oval(65, 72, 27), line=4),
        ball(SKY, 65, 72, 17, line=4),
        gloss(oval(59, 65, 5), opacity=1),
        inked(SUN, oval(103, 50, 4), line=3)
    ]


def sting():
    return [
        solid(SUN, star(90, 38, 32, 16, 8), line=4),
        solid(WHITE, path("M98 30L48 96L32 80Z", 3), line=5),
        solid(SKY, tube("M36 92L19 109", 13), line=5),
        solid(SUN, tube("M25 73L55 103", 10), line=5)
    ]


def warning():
    return [
        solid(SUN, path("M64 20L112 104L16 104Z", 18)),
        flat(INK, tube("M64 46L64 74", 13), oval(64, 95, 7.5)),
        gloss(tube("M53 36L34 70", 4))
    ]


def battle():

    def jagged(rx, ry):
        return star(0, 0, 100, 72,
                    14).mapped(lambda x, y: (400 + x * rx / 100 + y * 0.2, 220 + y * ry / 100))

    return [
        solid(TOMATO, jagged(384, 204), line=8),
        flat(ORANGE, jagged(330, 172)),
        flat(radial(400, 220, 290, (0, light(SUN, 0.7)), (1, SUN)), jagged(284, 144))
    ]


def marker():
    return [
        solid(SUN, oval(64, 62, 55), path("M44 108L64 142L84 108Z", 3)),
        inked(CREAM, oval(64, 62, 44), line=3),
        gloss(arc(64, 62, 51, -60, -20, 4))
    ]


def reticle():
    return [
        flat(BLOOD, oval(96, 96, 72), opacity=0.2),
        inked(WHITE, *(arc(96, 96, 76, a + 18, a + 72, 10) for a in range(0, 360, 90)), line=5),
        inked(TOMATO, *(path("M86 9L106 9L96 32Z", 4).turned(a, 96, 96) for a in range(0, 360, 90)),
              line=4),
        stamp(things.blood(), 96, 94, 0.55)
    ]


def sprites():
    for name, angle in {"up": 0, "right": 90, "down": 180, "left": 270}.items():
        yield f"arrow_{name}", icon(solid(SUN, ARROW.turned(angle, 64, 64)))
        yield f"chevron_{name}", icon(solid(WHITE, CHEVRON.turned(angle, 64, 64)))
    waves = [arc(54, 64, radius, 50, 130, 8) for radius in (34, 56)]
    icons = {
        "heart_full": things.heart(),
        "heart_empty": [
            inked(PLUM, things.heart_outline()),
            gloss(oval(33, 38, 13, 8, -45), opacity=0.18)
        ],
        "tick": [
            solid(LEAF, tube("M24 68L52 96L104 32", 24)),
            gloss(tube("M60 76L100 27", 5), opacity=0.5)
        ],
        "lock": lock(),
        "close": solid(WHITE, tube("M32 32L96 96", 25), tube("M96 32L32 96", 25)),
        "plus": solid(WHITE, tube("M64 26L64 102", 26), tube("M26 64L102 64", 26)),
        "back": solid(WHITE, ARROW.turned(270, 64, 64)),
        "home": [
            solid(WHITE, path("M64 16L114 62L98 62L98 110L30 110L30 62L14 62Z", 8)),
            flat(INK, box(52, 74, 24, 44, 10))
        ],
        "gear": gear(),
        "play": solid(WHITE, path("M40 24L104 64L40 104Z", 18)),
        "skip": solid(WHITE, path("M18 32L60 64L18 96Z", 12), path("M68 32L110 64L68 96Z", 12)),
        "retry": solid(WHITE, arc(62, 68, 38, 105, 400, 19), path("M108 20L110 62L68 56Z", 6)),
        "skin": [
            solid(WHITE, tube("M50 32C50 10 80 12 78 32Q76 42 64 47L64 56", 9),
                  tube("M64 56L112 92Q118 104 104 104L24 104Q10 104 16 92Z", 11))
        ],
        "camera": camera(),
        "action": [solid(SUN, star(50, 32, 27, 14, 8), line=4),
                   place(hand(), 17, 20, 0.45)],
        "attack": sting(),
        "target": things.crosshair(WHITE),
        "tap": [inked(ICE, arc(52, 40, 27, -110, 80, 6), line=4),
                place(hand(), 21, 26, 0.42)],
        "gift": things.gift(),
        "warning": warning(),
        "star": things.gold_star(),
        "trophy": things.trophy(),
        "clock": [
            solid(SKY, oval(64, 70, 48), box(52, 8, 24, 16, 5)),
            inked(WHITE, oval(64, 70, 35), line=3),
            flat(INK, tube("M64 46L64 70L80 80", 8))
        ],
        "eye": [
            solid(WHITE, path("M9 64C36 16 92 16 119 64C92 112 36 112 9 64Z")),
            ball(TOMATO, 64, 64, 24, line=4),
            flat(NIGHT, oval(64, 64, 12)),
            gloss(oval(56, 55, 6), opacity=1)
        ],
        "music": solid(WHITE, oval(34, 98, 18, 14, -20), oval(88, 88, 18, 14, -20),
                       tube("M47 94L47 30L101 18L101 84", 10), path("M47 30L101 18L101 38L47 50Z")),
        "sound": solid(WHITE, path("M14 50L34 50L62 26L62 102L34 78L14 78Z", 8), *waves),
        "swipe": solid(WHITE, tube("M30 64L98 64", 18), polygon([(12, 64), (40, 38), (40, 90)], 8),
                       polygon([(116, 64), (88, 38), (88, 90)], 8)),
        "suck": [inked(WHITE, drop(64, 78, 41)),
                 stamp(things.blood(), 64, 67, 0.74)],
    }
    for name, drawing in icons.items():
        yield name, icon(drawing)
    yield from {
        "hand": Sprite(192, 240, hand(), note="the fingertip is at pivot (0.396, 0.967)"),
        "hand_swat": Sprite(336, 320, swatting_hand(), note="the wrist is at pivot (0.5, 0.05)"),
        "free": Sprite(168, 72, [
            solid(LEAF, box(7, 7, 154, 58, 20)),
            inked(WHITE, *word("FREE", 33, 22, 28, 8, 6.5), line=4)
        ]),
        "battle": Sprite(800, 440, battle(), note="a burst to put a word on"),
        "marker": Sprite(128, 152, marker(),
                         note="holds an icon of 76, centred 14 above the middle"),
        "marker_arrow": Sprite(96, 96, [solid(SUN, path("M48 14L82 78L48 62L14 78Z", 10))],
                               note="points up"),
        "reticle": Sprite(192, 192, reticle()),
        "aim": Sprite(96, 96, inked(WHITE, ring(48, 48, 34, 5), oval(48, 48, 5), line=3)),
    }.items()
