"""Panels, buttons, bars and the stick: the pieces that screens are built from."""

from outlines import arc, box, oval, path, polar, polygon, ring, tube
from paint import (BLOOD, CREAM, GREY, INK, LEAF, LINE, PLUM, SAND, SKY, SUN, TOMATO, VIOLET, WHITE,
                   Sprite, ball, dark, fade, flat, gloss, inked, light, linear, mix, radial, solid)

BUTTON_COLOURS = {
    "green": LEAF,
    "yellow": SUN,
    "blue": SKY,
    "red": TOMATO,
    "grey": GREY,
    "violet": VIOLET
}
LIP = 12


def slab(colour, x, y, width, height, radius, lip=LIP):
    """The one button shape: a bright face on a darker lip, over a soft shadow."""
    whole = box(x, y, width, height, radius)
    face = height - lip
    return [
        flat(INK, box(x - LINE, y, width + 2 * LINE, height + 2 * LINE, radius + LINE),
             opacity=0.25),
        inked(dark(colour, 0.48), whole),
        flat(fade(y, y + face, light(colour, 0.7), light(colour, 0.12)),
             box(x, y, width, face, radius)),
        flat(fade(y, y + face, light(colour, 0.22), dark(colour, 0.08)),
             box(x + 4, y + 4, width - 8, face - 8, radius - 4))
    ]


def button(colour):
    sheen = linear(0, 14, 0, 58, (0, WHITE, 0.38), (1, WHITE, 0.1))
    return Sprite(320, 128, [
        slab(colour, 7, 7, 306, 108, 34),
        flat(sheen, box(18, 15, 284, 40, 20)),
        gloss(oval(33, 27, 10, 6, -35), opacity=0.9)
    ], (48, 56, 48, 52))


def disc(colour):
    sheen = linear(0, 14, 0, 72, (0, WHITE, 0.42), (1, WHITE, 0.04))
    return [
        flat(INK, oval(80, 85, 74), opacity=0.25),
        inked(dark(colour, 0.48), oval(80, 78, 70)),
        flat(fade(8, 138, light(colour, 0.7), light(colour, 0.1)), oval(80, 73, 68, 65)),
        flat(fade(8, 138, light(colour, 0.2), dark(colour, 0.08)), oval(80, 73, 63.5, 60.5)),
        flat(sheen, oval(80, 46, 48, 30)),
        gloss(oval(43, 35, 11, 6, -45), opacity=0.9)
    ]


def panel(frame, top, bottom):
    rivets = [ball(SUN, x, y, 6, line=3) for x in (33, 287) for y in (33, 271)]
    return Sprite(320, 320, [
        slab(frame, 7, 7, 306, 300, 48),
        flat(dark(frame, 0.55), box(20, 20, 280, 263, 38)),
        flat(dark(top, 0.16), box(24, 24, 272, 255, 34)),
        flat(fade(32, 279, top, bottom), box(24, 32, 272, 247, 34)), rivets
    ], (72, 72, 72, 84))


def card(colour):
    return Sprite(200, 200, slab(colour, 7, 7, 186, 180, 28, lip=10), (44, 44, 44, 56))


def ribbon(colour):
    tail = path("M120 46L12 46L42 94L12 142L120 142Z", 6)
    fold = path("M74 116L122 116L122 144Z")
    return Sprite(720, 156, [
        solid(dark(colour, 0.28), tail, tail.mirrored(360)),
        inked(dark(colour, 0.8), fold, fold.mirrored(360), line=3),
        slab(colour, 72, 7, 576, 112, 18, lip=10),
        gloss(box(84, 15, 552, 40, 12), opacity=0.16),
        flat(light(colour, 0.6), tube("M96 96L624 96", 3), opacity=0.6)
    ], (136, 0, 136, 0), "the text's centre is 20 above the middle")


def tab(colour, top):
    shape = path(
        f"M7 113L7 {top + 34}Q7 {top} 41 {top}L239 {top}Q273 {top} 273 {top + 34}L273 113Z")
    return Sprite(280, 120, [
        inked(fade(top, 113, light(colour, 0.3), dark(colour, 0.1)), shape),
        gloss(box(18, top + 8, 244, 30, 15), opacity=0.25)
    ], (48, 64, 48, 16))


def bar_fill(colour):
    body = fade(0, 36, WHITE, "#D8D8D8") if colour == WHITE else fade(0, 36, light(colour, 0.22),
                                                                      dark(colour, 0.22))
    return Sprite(380, 36,
                  [flat(body, box(0, 0, 380, 36, 18)),
                   gloss(box(11, 5, 358, 10, 5), opacity=0.45)], (18, 0, 18, 0),
                  "lies 10 inside `bar_frame`")


def stick_base():
    arrows = [
        polygon([polar(160, 160, 130, a),
                 polar(160, 160, 112, a + 8),
                 polar(160, 160, 112, a - 8)], 6) for a in range(0, 360, 90)
    ]
    return [
        flat(radial(160, 160, 152, (0, INK, 0.12), (0.65, INK, 0.22), (1, INK, 0.5)),
             oval(160, 160, 152)),
        flat(INK, ring(160, 160, 156, 5), opacity=0.6),
        gloss(ring(160, 160, 150, 7), opacity=0.85),
        gloss(ring(160, 160, 88, 3), opacity=0.25),
        flat(CREAM, *arrows)
    ]


def sprites():
    for name, colour in BUTTON_COLOURS.items():
        yield f"button_{name}", button(colour)
    for name, colour in BUTTON_COLOURS.items():
        yield f"round_{name}", Sprite(160, 160, disc(colour),
                                      note="the face's centre is 6 above the middle")
    for name, colour in {"ribbon": TOMATO, "ribbon_green": LEAF, "ribbon_violet": VIOLET}.items():
        yield name, ribbon(colour)
    for name, colour in {
            "white": WHITE,
            "red": BLOOD,
            "green": LEAF,
            "yellow": SUN,
            "blue": SKY
    }.items():
        yield f"bar_fill_{name}", bar_fill(colour)
    yield from {
        "panel_cream": panel(VIOLET, CREAM, mix(CREAM, SAND, 0.35)),
        "panel_dark": panel(VIOLET, PLUM, mix(PLUM, INK, 0.7)),
        "panel_inset": Sprite(160, 160, [
            gloss(box(0, 4, 160, 156, 28), opacity=0.8),
            flat(dark(SAND, 0.2), box(0, 0, 160, 156, 28)),
            flat(SAND, box(2, 8, 156, 147, 27))
        ], (36, 36, 36, 36)),
        "panel_card": card(CREAM),
        "panel_card_selected": card(SUN),
        "panel_glass": Sprite(160, 160, [
            flat(INK, box(0, 0, 160, 160, 28), opacity=0.66),
            gloss(tube(box(4, 4, 152, 152, 24).data, 3), opacity=0.22)
        ], (32, 32, 32, 32), "see-through, for the HUD"),
        "tab_on": tab(SUN, 7),
        "tab_off": tab(mix(VIOLET, PLUM, 0.55), 21),
        "pill": Sprite(240, 72, [
            flat(INK, box(0, 0, 240, 72, 36), opacity=0.78),
            gloss(tube(box(5, 5, 230, 62, 31).data, 3), opacity=0.3)
        ], (36, 0, 36, 0)),
        "badge": Sprite(64, 64,
                        [inked(WHITE, oval(32, 32, 27), line=4),
                         ball(TOMATO, 32, 32, 23, line=0)]),
        "bar_frame": Sprite(400, 56, [
            inked(CREAM, box(5, 5, 390, 46, 23), line=5),
            flat(fade(9, 47, INK, PLUM), box(9, 9, 382, 38, 19))
        ], (28, 0, 28, 0)),
        "slider_knob": Sprite(80, 80, [
            solid(SUN, oval(40, 40, 33)),
            flat(dark(SUN), ring(40, 40, 15, 5)),
            gloss(arc(40, 40, 25, -70, -15, 5))
        ]),
        "stick_base": Sprite(320, 320, stick_base()),
        "stick_knob": Sprite(160, 160, [
            disc(SKY),
            flat(fade(36, 110, dark(SKY, 0.25), light(SKY, 0.3)), oval(80, 73, 36)),
            gloss(ring(80, 73, 37, 4), opacity=0.6)
        ]),
        "circle": Sprite(128, 128, flat(WHITE, oval(64, 64, 63))),
        "ring": Sprite(128, 128, flat(WHITE, ring(64, 64, 57, 12))),
        "box": Sprite(96, 96, flat(WHITE, box(0, 0, 96, 96, 24)), (28, 28, 28, 28)),
        "cooldown": Sprite(160, 160, flat(INK, oval(80, 78, 71), opacity=0.68),
                           note="covers a round button"),
        "key": Sprite(80, 84, slab(CREAM, 7, 7, 66, 64, 14, lip=9), (26, 26, 26, 36),
                      "stretch it for wide keys"),
    }.items()
