"""The pipe puzzle, the fuse box and the line game."""

import things
from outlines import box, oval, path, polar, ring, tube
from paint import (CREAM, INK, LEAF, MINT, NIGHT, ORANGE, SKY, STEEL, SUN, TOMATO, WHITE, Sprite,
                   ball, dark, fade, flat, gloss, glow, inked, light, linear, mix, place, radial,
                   solid, stamp)
from widgets import slab

TILE = 220
PIPES = {  # The openings (0 up, 1 right, 2 down, 3 left) and the pipe's middle line.
    "end": ((0,), "M110 -30L110 110"),
    "straight": ((0, 2), "M110 -30L110 250"),
    "bend": ((0, 1), "M110 -30L110 50Q110 110 170 110L250 110"),
    "tee": ((0, 1, 2), "M110 -30L110 250M110 110L250 110"),
    "cross": ((0, 1, 2, 3), "M110 -30L110 250M-30 110L250 110"),
}
WIRE_COLOURS = {"red": TOMATO, "yellow": SUN, "green": LEAF, "blue": SKY}
WIRE_ROWS = (240, 390, 540, 690)


def pipe(kind, lit):
    """Shaded alike on all sides, because tiles turn."""
    openings, line = PIPES[kind]
    colour = MINT if lit else mix(STEEL, NIGHT, 0.35)
    core = WHITE if lit else mix(STEEL, NIGHT, 0.1)
    drawing = [
        flat(mix(NIGHT, MINT if lit else SKY, 0.3), box(4, 4, 212, 212, 26)),
        flat(mix(NIGHT, SKY, 0.12), box(8, 8, 204, 204, 22)),
        flat(mix(NIGHT, SKY, 0.3), *(oval(x, y, 5) for x in (28, 192) for y in (28, 192))),
        [flat(MINT, tube(line, width), opacity=0.12) for width in (120, 102, 86) if lit],
        inked(dark(colour, 0.4), tube(line, 58)),
        flat(colour, tube(line, 44)),
        flat(mix(colour, core, 0.5), tube(line, 26)),
        flat(core, tube(line, 10)),
        [
            inked(SUN if lit else STEEL,
                  box(72, 3, 76, 16, 5).turned(90 * side, 110, 110), line=4) for side in openings
        ]
    ]
    if kind == "end":
        drawing += [
            inked(SUN if lit else ORANGE, oval(110, 110, 60)),
            inked(colour if lit else NIGHT, oval(110, 110, 44), line=4),
            glow(WHITE, 110, 110, 44) if lit else flat(ORANGE, ring(110, 110, 20, 7),
                                                       oval(110, 110, 6))
        ]
    elif len(openings) > 2:
        drawing += [
            inked(SUN if lit else STEEL, oval(110, 110, 38)),
            inked(core, oval(110, 110, 20), line=4)
        ]
    return Sprite(TILE, TILE, drawing, note="open: " + ", ".join(map(str, openings)))


def monitor():
    code = [
        tube(f"M{x} {y}L{x + 30 + y * 37 % 70} {y}", 8) for x in (92, 1208)
        for y in range(190, 820, 42)
    ]
    return [
        slab(CREAM, 8, 8, 1384, 978, 60, lip=18),
        inked(radial(700, 470, 800, (0, mix(NIGHT, SKY, 0.16)), (1, dark(NIGHT, 0.3))),
              box(56, 52, 1288, 832, 34)),
        flat(mix(NIGHT, SKY, 0.3), box(72, 68, 1256, 76, 22)),
        [flat(colour, oval(116 + 44 * i, 106, 13)) for i, colour in enumerate((TOMATO, SUN, LEAF))],
        flat(MINT, *code, opacity=0.25),
        flat(dark(NIGHT, 0.6), box(246, 166, 908, 688, 34)),
        ball(LEAF, 1280, 928, 13, line=4),
        flat(dark(CREAM, 0.3), *(tube(f"M{x} 916L{x} 940", 8) for x in range(620, 790, 23)))
    ]


def screw(x, y):
    return [ball(STEEL, x, y, 15, line=4), flat(INK, tube(f"M{x - 7} {y + 7}L{x + 7} {y - 7}", 4))]


def cabinet(colour, inside):
    stripes = [
        path(f"M{x} 838L{x + 30} 802L{x + 62} 802L{x + 32} 838Z") for x in range(130, 1130, 64)
    ]
    return [
        slab(colour, 8, 8, 1284, 878, 54, lip=16),
        inked(dark(inside, 0.5), box(64, 140, 1172, 640, 30)),
        flat(fade(156, 780, inside, dark(inside, 0.2)), box(64, 156, 1172, 624, 30)),
        inked(SUN, box(110, 802, 1080, 36, 8), line=4),
        flat(INK, *stripes), [screw(x, y) for x in (56, 1244) for y in (60, 822)],
        solid(CREAM, box(330, 34, 640, 80, 20)),
        [stamp(things.lightning(), x, 74, 0.7) for x in (260, 1040)]
    ]


def fuse_box():
    terminals = [[
        solid(CREAM, box(x - 60, y - 48, 120, 96, 16)),
        solid(SUN, box(x - 34, y - 30, 68, 60, 10), line=4),
        screw(x, y)
    ] for x in (190, 1110) for y in WIRE_ROWS]
    return [
        cabinet(STEEL, mix(NIGHT, STEEL, 0.25)),
        [solid(dark(STEEL), box(x - 24, 172, 48, 592, 8), line=4) for x in (190, 1110)], terminals
    ]


def line_board():
    traces = [
        tube(f"M300 {y}L{440 + y % 170} {y}L{500 + y % 170} {y + 60}L1000 {y + 60}", 6)
        for y in range(210, 700, 94)
    ]
    pads = [ring(x, y + dy, 12, 6) for y in range(210, 700, 94) for x, dy in ((288, 0), (1012, 60))]
    return [cabinet(ORANGE, "#1F6B63"), flat(MINT, *traces, *pads, opacity=0.16)]


def cable(colour, line):
    return [
        inked(dark(colour, 0.3), tube(line, 30)),
        flat(colour,
             tube(line, 20).moved(0, -4)),
        flat(light(colour, 0.6),
             tube(line, 5).moved(0, -7))
    ]


def cut_end(colour):
    strands = [
        tube("M340 92L%.0f %.0f" % polar(340, 92, 54, angle), 4) for angle in (88, 106, 124, 142)
    ]
    return [
        inked(light(ORANGE, 0.3), *strands, line=3),
        cable(colour, "M22 70C130 30 250 44 338 90")
    ]


def scissors():

    def half(angle):
        return place([
            solid(STEEL, path("M-12 24L-12 -20Q-10 -80 8 -112Q20 -50 12 24Z")),
            solid(TOMATO, tube("M0 24L0 44", 18), tube(oval(0, 76, 22, 29).data, 15))
        ], angle=angle)

    return place([half(24), place(half(24), scale=(-1, 1)), ball(SUN, 0, 0, 9, line=4)], 96, 116)


def plug(colour):
    return [
        solid(SUN, tube("M84 48L114 48", 10), tube("M84 80L114 80", 10), line=4),
        solid(colour, box(8, 48, 30, 32, 8),
              path("M30 42Q44 26 70 26L86 26L86 102L70 102Q44 102 30 86Z", 4)),
        flat(dark(colour, 0.4), *(tube(f"M{x} 50L{x} 78", 5) for x in (48, 60, 72))),
        gloss(tube("M50 37L78 33", 5))
    ]


def socket(colour):
    return [
        solid(colour, box(9, 9, 110, 110, 28)),
        inked(fade(28, 100, dark(CREAM, 0.2), CREAM), oval(64, 64, 36), line=4),
        flat(INK, tube("M56 50L72 50", 11), tube("M56 78L72 78", 11)),
        gloss(tube("M19 42Q19 19 42 19", 5))
    ]


def pipe_sprites():
    for kind in PIPES:
        yield f"{kind}_off", pipe(kind, lit=False)
        yield f"{kind}_on", pipe(kind, lit=True)
    yield "screen", Sprite(1400, 1000, monitor(),
                           note="4 x 3 tiles, edge to edge, centred at (0, -10); title at (0, 394)")


def wire_sprites():
    rows = ", ".join(str(450 - y) for y in WIRE_ROWS)
    yield "fuse_box", Sprite(1300, 900, fuse_box(),
                             note=f"wires at x 0, y {rows}; title at (0, 376)")
    yield "board", Sprite(1300, 900, line_board(),
                          note="free area 1172 x 624 centred at (0, -18); title at (0, 376)")
    yield "scissors", Sprite(192, 240, scissors(), note="cuts upwards")
    strip = linear(0, 6, 0, 38, (0, WHITE), (0.5, "#EEEEEE"), (1, "#A8A8A8"))
    yield "line", Sprite(64, 44, inked(strip, box(-10, 6, 84, 32)),
                         note="white cable: tint it and stretch it along x")
    for name, colour in WIRE_COLOURS.items():
        yield f"wire_{name}", Sprite(
            880, 140, cable(colour, "M22 70C160 20 300 50 440 70C580 90 720 120 858 70"))
        yield f"wire_{name}_left", Sprite(440, 140, cut_end(colour), note="cut end, at x -220")
        yield f"wire_{name}_right", Sprite(440, 140, place(cut_end(colour), 440, 0, (-1, 1)),
                                           note="cut end, at x 220")
        yield f"plug_{name}", Sprite(128, 128, plug(colour), note="points right")
        yield f"socket_{name}", Sprite(128, 128, socket(colour))
