"""Level 3: a rose and mint bathroom with a bubble bath."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import pictures as art
from furniture import pieces as f
from furniture import washroom as w
from furniture.outdoors import DAY
from kit.palette import CREAM, GOLD, PINK, SKY, SUN, VIOLET, WHITE, WOOD
from kit.shapes import extrude, rounded
from piece import glow, group, solid
from room import Room

ROSE = "#F27C9C"
BLUSH = "#FFC4CE"
MINT = "#7CD6BC"
LILAC = "#BC9CF0"
TOILETRIES = [ROSE, MINT, LILAC, SUN, SKY]


def folding_screen():
    leaf = solid(
        extrude(rounded(1.4, 4.2, 0.5), 0.1, WHITE, 0.03).at(y=2.1),
        extrude(rounded(1.1, 3.5, 0.42), 0.13, MINT).at(y=2.25),
        [art.stacked(art.blossom()[1:]).scale(0.55, 0.7, 1).at(0, y, 0.07) for y in (1.4, 3)],
    )
    return group(leaf.turn(y=25 * (-1)**i).at(1.28 * (i - 1)) for i in range(3))


def shell():
    floor = p.dotted_tiles("#FBE8DC", ROSE, "#D8B0A8", 1.3)
    floor = p.with_rug(floor, (-4, 4.2), (5, 3.6), [ROSE, WHITE],
                       p.printed(p.plain(BLUSH), p.heart, [ROSE], 0.2, 0.7), radius=2,
                       )
    floor = p.with_rug(floor, (3.6, 2.6), (4.6, 2.2), [MINT, WHITE], p.stripes(MINT, WHITE, 0.6),
                       band=0.18, fringe=WHITE,
                       )
    floor = p.with_rug(floor, (-2.4, -2), (5.4, 5.4),
                       [LILAC, WHITE, BLUSH, ROSE, WHITE, MINT, WHITE], radius=3, band=0.34,
                       )
    tiled = p.split(2.8, p.tiles(["#F79AB0", "#F58CA6", "#FAA8BA"], "#FFE8E4", 0.9, 0.467, 0.5),
                    p.tiles([MINT, WHITE], "#FFE8E4", 0.2, chequer=True, gap=0.01),
                    )
    paper = p.printed(p.plain("#FFE4E2"), p.flower, [BLUSH, "#F9A8B8", "#B8E6D0"], 0.2, 0.85,
                      centre=SUN)
    room = Room((20, 16, 7), Mood((-0.42, -0.6, -0.68), ambient=(0.72, 0.68, 0.70)), floor,
                p.split(3.2, tiled, paper), "#FFEEEA", 54,
                )
    room.trim(WHITE, rail=3.25)
    room.window(
        group(fit.window(4.6, 3.2, panes=(3, 2)), fit.blind(5.2, 3.65, ROSE),
              c.candle(0.4).at(1.6, 0.08, 0.3),
              c.plant(1.1, MINT, 6).at(-1.6, 0.08, 0.3),
              ), (4.6, 3.2), DAY, "north", 3.8, 2.6,
    )
    room.window(group(fit.window(2.8, 2.8), fit.blind(3.4, 3.25, MINT)), (2.8, 2.8), DAY, "west",
                0.4, 2.9)
    for x in (-5.9, -2.9):
        room.hang(fit.mirror(1.9, 2.5, GOLD), "north", x, 4.5)
    for x in (-7.6, -4.4, -1.2):
        room.hang(fit.sconce(BLUSH), "north", x, 4.8)
    room.hang(w.towel_rail([MINT, LILAC], GOLD), "east", 2.6, 2.9)
    room.hang(art.picture(art.blossom, 1.4, 1.8, GOLD), "east", 2.6, 4.9)
    room.hang(art.picture(art.fish_portrait, 2, 1.4, WHITE), "east", -1.8, 5)
    room.hang(art.picture(art.sailing, 2, 1.4, ROSE), "west", -4, 4.8)
    room.hang(fit.door(MINT), "south", -1)
    room.hang(fit.hooks([fit.coat(LILAC, 2.6), fit.coat(SUN)], WHITE, 1.2), "south", -4.4, 4.6)
    room.hang(fit.dial(0.6, ROSE), "south", 2.2, 5.2)
    room.pendant("Chandelier", fit.chandelier(PINK), -0.6, 1.4)
    room.overhead(fit.dome_light(), -4, -4.4)
    return room


def furnish(room):
    top = [
        w.basin(metal=GOLD).at(1.5, 0, 0.1).mirrored(),
        w.toothbrushes(MINT).at(0.25, 0, -0.3),
        c.bottle(0.7, LILAC).at(-0.2, 0, -0.4),
        c.flowers(WHITE, [ROSE, SUN], 0.6).at(2.8, 0, -0.3),
    ]
    room.stand("Vanity", f.cabinet(6.4, 2, 1.9, [1, 3, 3, 1], MINT, top, top=WHITE), "north", -4.4)
    room.put(
        "Bath",
        group(w.tub(ROSE),
              w.foam(22, 3.2, 1.3, 2).at(0.4, 1.72),
              c.duck().scale(1.3).turn(y=150).at(-1.7, 1.48, -0.3),
              glow(w.bubbles(9, 4)).at(y=2.5),
              ), 3.5, 5.9,
    )
    room.put("BathStool",
             f.stool(1.3, WHITE, things=[c.towel_pile([LILAC, WHITE]),
                                         c.duck(PINK).at(y=0.4)]), 7.3, 3.5, 200,
             )
    room.put("Palm", c.plant(4.2, WHITE, 13, 0.2), 8.15, 6.15)
    room.stand("Toilet", w.toilet(BLUSH), "west", 4.4)
    room.stand(
        "ToiletShelf",
        fit.shelf(2.6, [c.jars(1.4, 3, TOILETRIES).at(0.5),
                        c.trailing_plant(ROSE).at(-0.8)], WHITE), "west", 4.4, 4.3,
    )
    room.hang(fit.radiator(2.6, WHITE), "west", 0.4)
    room.stand(
        "Chest",
        f.cabinet(4, 2.1, 1.6, [3, 3], WHITE, [c.jars(0.9, 8, TOILETRIES).at(1.5)], face=BLUSH),
        "east", -1.8,
    )
    room.stand(
        "DressingTable",
        f.table(3.8, 1.6, 1.8, WHITE, [
            c.flowers(MINT, [ROSE, SUN]).at(-1.35, 0, -0.3),
            c.jars(1.2, 5, TOILETRIES),
            c.table_lamp(ROSE, BLUSH).scale(0.8).at(1.45, 0, -0.2),
        ],
                ), "west", -4,
    )
    room.put("Pouffe", f.pouffe(0.9, ROSE), -6.9, -3.4)
    linen = [[c.basket(0.42, 0.6).at(x) for x in (-0.9, 0, 0.9)],
             [c.towel_pile([ROSE, BLUSH, WHITE]).at(0.7),
              c.towel_pile([MINT, WHITE]).at(-0.7)],
             c.jars(2.6, 1, TOILETRIES),
             [c.towel_pile([LILAC, VIOLET, WHITE]).at(-0.6),
              c.duck().at(0.7)], ]
    room.stand("Linen",
               f.open_shelves(3.2, linen, WHITE, BLUSH, things=[c.trailing_plant(MINT).at(0.8)]),
               "south", 8,
               )
    room.stand(
        "Washer",
        w.washing_machine(BLUSH,
                          [c.carton(0.8, 1, 0.5, SKY, WHITE).at(0.4),
                           c.bottle(0.9, MINT).at(-0.5)]), "south", 4.8,
    )
    room.put("Laundry", w.laundry([SUN, LILAC, WHITE]), 2.5, -6.8)
    room.put("Screen", folding_screen(), -7.95, -7.1, 8)
    room.put("Airer", w.airer([SUN, ROSE]), 3, -0.2, -35)
    room.put("Scales", w.scales(LILAC), -0.3, 7.1, 170)
    room.put("Slippers", c.slippers(ROSE), 4.4, 3.2, 20)
    # No mission points to the jar here, so it stands in view of the start.
    room.put("JarStool", f.stool(1.9, MINT), 2.9, 3)
    room.put("FernStand", f.stool(2, CREAM, WOOD, [c.plant(1.9, ROSE, 10)]), -8.9, 7)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", -1, 2.5, -4.8)
    room.spot("human", -3.8, 0, 3.6, 150)
    room.spot_on("container", 2.9, 3, 200)
    room.spot_on("cage_1", 9.1, -2.2, -90)
    room.spot("drain_light_1", 6.1, 3.5, -2.6)
    room.coins((-1, 2.5, -1.8), (3, 0.55, -0.2), (3.8, 2.9, 5.4), (-4.4, 3.6, 6.8), (-9, 4.2, 0.4),
               (-9.1, 0.8, -4), (8.6, 4.6, 1.4), (4.8, 4.2, -6.9),
               )
    return room
