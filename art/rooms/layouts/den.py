"""The mosquito's hideout up in the attic, furnished with what the house has lost."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import found
from furniture import pictures as art
from furniture.outdoors import NIGHT_FROM_ATTIC
from kit.palette import CREAM, GOLD, LEAF, NAVY, ORANGE, PINK, SKY, SUN, TEAL, TOMATO, VIOLET, WHITE
from kit.shapes import torus
from piece import block, group, solid, spread
from room import WALLS, Room

TIMBER = "#A8663A"
STALLS = {
    "shop": (-2.4, 1.9, 142, ORANGE),
    "board": (0, 2.7, 180, TEAL),
    "slot": (2.4, 1.9, 218, VIOLET),
}


def watch():
    holes = [c.ball((0.03, 0.03, 0.01), CREAM, 6).at(0, y, 0.055) for y in (-0.65, -0.8, -0.95)]
    return group(
        block(0.42, 2.2, 0.05, TOMATO, 0.02, spacing=0.4).at(0, -1.15, 0.025), holes,
        fit.dial(0.42, GOLD).at(z=0.04),
        c.ball(0.07, GOLD).at(-0.52, 0, 0.1),
    )


def shell():
    floor = p.planks(["#D9985A", "#CC8848", "#E0A566"], "#6A3A22", 1.1, 6)
    patchwork = p.printed(p.tiles([TOMATO, SUN, TEAL, "#F58AA0", SKY], CREAM, 0.62, gap=0.012),
                          p.dot, [CREAM], 0.025, 0.2,
                          )
    floor = p.with_rug(floor, (0, -0.3), (4.2, 3.9), [NAVY, CREAM], patchwork, radius=2, band=0.12)
    boards = p.turned(p.planks(["#C98448", "#BA763E", "#D49254"], "#5A3020", 0.9, 9))
    gift_wrap = p.printed(p.plain("#32ACAC"), p.star, [CREAM, SUN, "#6CCFC0"], 0.1, 0.5)
    mood = Mood((0.2, -0.6, -0.75), sun=(0.25, 0.35, 0.7), key=(0.52, 0.42, 0.28),
                ambient=(0.6, 0.51, 0.48), crevice=(0.13, 0.07, 0.11),
                )
    room = Room((9, 9, 4), mood, floor, p.scalloped(1.2, gift_wrap, boards, 0.45),
                p.planks(["#B8764A", "#A86A40"], "#5A3020", 0.9, 9), texels=92,
                )
    for z in (-3, 0, 3):
        room.overhead(solid(block(9, 0.25, 0.4, TIMBER, spacing=0.5)).at(y=-0.25), z=z)
    for wall in WALLS:
        room.hang(block(9, 0.18, 0.1, CREAM, spacing=0.6).at(z=0.05), wall, 0)
        room.hang(solid(block(0.3, 4, 0.3, TIMBER, spacing=0.5)).at(4.35, 0, 0.15), wall, 0)
        for x in spread(2, 8.6):
            room.hang(
                fit.fairy_lights((x - 2.15, 3.7, 0.16), (x + 2.15, 3.7, 0.16), 0.45, 0.11, 2.2,
                                 0.62), wall, 0,
            )
    room.overhead(fit.fairy_lights((-4.4, -0.28, 0), (4.4, -0.28, 3), 0.55, 0.11, 3, 0.8))
    window = group(fit.window(3.6, 2.4, CREAM, watts=16, tint=(0.5, 0.6, 1)),
                   fit.curtains(3.6, 2.75, 3.2, TOMATO),
                   )
    room.window(window.scale(0.5), (1.8, 1.2), NIGHT_FROM_ATTIC, "north", 0, 1.8)
    room.hang(found.stamp(art.sailing, 1.05, 0.8).turn(z=6), "north", -2.35, 2.35)
    room.hang(found.stamp(art.blossom, 0.75, 0.95).turn(z=-7), "north", 2.2, 2.4)
    room.hang(found.stamp(art.mountains, 1.2, 0.9).turn(z=-4), "west", -1.7, 2)
    room.hang(found.stamp(art.cherries, 0.8, 0.95).turn(z=5), "east", -2.6, 2.3)
    room.hang(found.stamp(art.moon, 0.85, 0.85).turn(z=8), "south", 2.9, 2.3)
    room.hang(watch(), "east", 2.45, 2.1)
    room.hang(fit.bunting(7, sag=0.8).scale(0.45), "south", -1.6, 2.9)
    hatch = solid(
        found.button(0.85, TOMATO).turn(x=90),
        torus(0.92, 0.1, TIMBER, 24).turn(x=90).at(z=0.08),
        c.ball(0.09, GOLD).at(0.55, 0, 0.2),
    )
    room.hang(hatch, "south", 0, 1)
    return room


def furnish(room):
    for name, (x, z, facing, colour) in STALLS.items():
        room.put(f"Button_{name}", found.button(0.88, colour), x, z)
        room.spot_on(name, x, z, facing, below=1)
    room.put("Spool", group(found.spool(0.55, 1.2, SKY),
                            found.candle_stub(0.55).at(y=1.2)), -3.55, 3.6)
    room.put("Dice",
             group(found.die(0.62, TOMATO),
                   found.die(0.45, WHITE, NAVY).turn(y=30).at(y=0.62)), -1.55, 3.75, 15,
             )
    daisies = [
        found.daisy(height, tint).turn(y=turn).at(x, 0.55)
        for height, tint, turn, x in ((1.15, WHITE, 10, 0), (0.75, PINK, -35, -0.16), (0.6, WHITE,
                                                                                       50, 0.16),
                                      )
    ]
    room.put("Thimble", group(found.thimble(0.38, GOLD), daisies), 1.55, 3.8, 180)
    drawers = [
        found.matchbox(colour, pulled).turn(y=turn).at(y=0.425 * i)
        for i, (colour, pulled, turn) in enumerate(((SKY, 0.1, 0), (SUN, 0.3, 6), (TOMATO, 0.06,
                                                                                   -5)))
    ]
    room.put(
        "Drawers",
        group(drawers,
              found.toadstool(0.75).at(0.15, 1.27),
              found.toadstool(0.45).at(-0.33, 1.27, 0.3),
              ), 3.45, 3.45, 205,
    )
    room.stand("Bed", found.matchbox_bed(), "west", -1.7)
    room.put("Nightstand", group(found.spool(0.32, 0.55, SKY),
                                 found.acorn(0.4).at(y=0.55)), -4, -0.55)
    room.stand("Card", found.playing_card().turn(x=-14), "west", 0.75)
    room.stand(
        "Ruler",
        found.ruler_shelf(
            2.6, [found.sugar_cubes().at(0.8),
                  found.acorn(0.55),
                  found.thimble(0.2).at(-0.8)]), "east", -0.3, 1.9,
    )
    room.stand(
        "Loft",
        found.ruler_shelf(1.8,
                          [found.spool(0.22, 0.45, LEAF).at(0.5),
                           found.die(0.32, SKY).at(-0.1)]), "west", 2.3, 2.1,
    )
    room.stand("Ladder", found.ladder(2.1).turn(x=-16), "east", 1.42)
    room.put(
        "Table",
        group(found.spool(0.42, 0.55, SUN),
              found.button(0.68, PINK).at(y=0.55),
              found.strawberry(0.5).turn(y=-50).at(y=0.65),
              ), 3.3, -0.6,
    )
    for number, (x, z, colour) in enumerate([(3.1, 0.35, TOMATO), (2.9, -1.5, SKY)], 1):
        room.put(f"Stool_{number}",
                 group(found.bottle_cap(0.32, LEAF),
                       found.bottle_cap(0.32, colour).at(y=0.1)), x, z,
                 )
    room.put("Bath", group(found.teacup_bath(SKY),
                           c.duck().scale(0.8).at(0.1, 0.7, -0.2)), 3.2, -3.2, 150,
             )
    room.put("Yarn", found.yarn(0.62, PINK), -3.4, -3.5)
    room.put("Dominoes", group(found.domino(5, 2),
                               found.domino(3, 4).turn(y=25).at(0.66, 0, 0.02)), -2.2, -3.95,
             )
    room.stand(
        "Pencils",
        group(solid(found.pencil(2.9, SUN).turn(x=-9)),
              found.pencil(2.2, LEAF).turn(x=-11, z=5).at(0.42),
              ), "south", 1.35,
    )
    room.put("Candle", group(found.bottle_cap(0.45, NAVY),
                             found.candle_stub(0.4).at(y=0.14)), -3.85, 2.15,
             )


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0, 1, -1.1)
    return room
