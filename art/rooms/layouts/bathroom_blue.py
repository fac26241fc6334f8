"""Level 5: an old sailor's bathroom in blue, white and red."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import pictures as art
from furniture import pieces as f
from furniture import washroom as w
from furniture.outdoors import DAY
from kit.palette import CREAM, GOLD, LEAF, NAVY, ORANGE, SKY, STEEL, SUN, TEAL, TOMATO, WHITE, WOOD
from kit.shapes import extrude, lathe, loft, rounded, star, torus, tube
from piece import block, collider, glow, group, solid
from room import Room

SEA = "#2F86D6"
TOILETRIES = [SEA, TOMATO, SUN, TEAL, WHITE]


def lifebuoy():
    ring = torus(0.75, 0.24, WHITE, 16,
                 8).paint_faces(lambda at: TOMATO if abs(abs(at.x) - abs(at.z)) < 0.38 else None)
    return solid(ring, torus(1.03, 0.03, "#DDB070", 12, 4)).turn(x=90).at(z=0.24)


def helm():
    spoke = tube([(0, 0, 0), (0, 0.85, 0), (0, 1, 0), (0, 1.2, 0)], [0.05, 0.05, 0.09, 0.05],
                 WOOD).around(8, "z")
    return solid(spoke,
                 torus(0.75, 0.09, WOOD).turn(x=90), c.ball((0.2, 0.2, 0.14), GOLD)).at(z=0.1)


def boat():
    hull = loft([[(x * size, y, -z * size) for x, z in rounded(1.3, 0.55, 0.27)]
                 for size, y in ((0.6, 0), (1, 0.28))], TOMATO,
                )
    return solid(hull, c.rod((0, 0.2, 0), (0, 1.45, 0), 0.025, WOOD, 4),
                 extrude([(0.05, 0.4), (0.62, 0.4), (0.05, 1.4)], 0.03, WHITE),
                 extrude([(-0.05, 0.4), (-0.5, 0.4), (-0.05, 1.15)], 0.03, SUN),
                 )


def lighthouse():
    tower = lathe([(0.4 - 0.035 * i, 0.3 * i) for i in range(6)], WHITE,
                  10).paint_faces(lambda at: TOMATO if int(at.y / 0.3) % 2 == 0 else None)
    return solid(tower, glow(c.ball(0.2, SUN).at(y=1.65)), lathe([(0.3, 1.78), (0, 2.05)], NAVY,
                                                                 10))


def shower():
    """Fills a corner, with the walls at -z and -x."""
    pipe = tube([(0, 2.4, -1.85), (0, 5.2, -1.85), (0, 5.7, -1.5), (0, 5.5, -0.7)], 0.07, GOLD, 6,
                2)
    rail = tube([(1.9, 6, -2), (1.9, 6, 1.4), (1.4, 6, 1.9), (-2, 6, 1.9)], 0.05, GOLD)
    drops = [
        c.ball((0.035, 0.11, 0.035), w.WATER,
               4).at(0, 4.9 - 0.33 * i, 0.12 + 0.05 * i).around(3).turn(y=50 * i) for i in range(8)
    ]
    curtain = fit.pleats(1.6, 5.4, SUN, folds=4)
    return group(solid(block(4, 0.35, 4, WHITE, 0.12, 2)), block(3.4, 0.37, 3.4, "#BDE6F5", 0),
                 pipe, rail,
                 solid(lathe([(0.5, 0), (0.48, 0.1), (0.08, 0.35)], GOLD, 12).at(0, 5.15, -0.7)),
                 glow(group(drops).at(z=-0.7)), solid(curtain.turn(y=90).at(1.8, 5.95, -1.15)),
                 solid(fit.pleats(1.2, 5.4, SUN, folds=3).at(-1.35, 5.95, 1.8)),
                 w.tap(GOLD).at(0, 2.3, -1.88),
                 c.duck().turn(y=30).at(0.4, 0.37, 0.9),
                 )


def sea_chest(things):
    bands = block(0.26, 1.53, 1.76, GOLD, 0.03).at(1.05).mirrored()
    return group(solid(block(3.2, 1.5, 1.7, SEA, 0.06)), bands,
                 block(3.26, 0.08, 1.76, WOOD, 0).at(y=1.05),
                 c.ball((0.16, 0.2, 0.06), GOLD).at(0, 1, 0.88),
                 group(things).at(y=1.5),
                 )


def shell():
    floor = p.tiles(["#EAF4F6", "#7CC0E8"], "#A8C0D0", 1.33, chequer=True)
    floor = p.with_rug(floor, (1.2, 2.2), (5.2, 5.2), [TOMATO, WHITE],
                       p.printed(p.plain(SUN), p.bubble, [WHITE], 0.22, 0.8), radius=3,
                       )
    floor = p.with_rug(floor, (-4.4, 3.5), (4.4, 1.9), [NAVY], p.stripes(WHITE, TOMATO, 0.6),
                       band=0.15, fringe=WHITE,
                       )
    floor = p.with_rug(floor, (-2, -4.4), (6.4, 3.6), [SUN, WHITE],
                       p.printed(p.plain(SEA), p.star, [WHITE, SUN], 0.24, 0.85),
                       )
    sky = p.printed(p.plain("#B8E8FF"), p.bubble, [WHITE, "#98D6F0"], 0.2, 0.95)
    walls = p.split(
        2.4, p.tiles([SEA, "#3C96E0", "#2A7AC8", "#48A4E6"], "#D8EEF8", 0.6),
        p.scalloped(2.65, p.plain("#58B8EC"), p.scalloped(3.05, p.plain("#98D8F5"), sky, 1.4), 1),
    )
    room = Room((20, 16, 7), Mood((-0.42, -0.6, -0.68), ambient=(0.72, 0.71, 0.72)), floor, walls,
                p.planks(["#FFF6E8", "#F8EEDC"], "#D0C0A8", 0.9, 30), 54,
                )
    room.trim(WHITE, rail=2.4)
    fit.beams(room, 3, "#E0B078")
    room.window(
        group(fit.window(4.4, 3, panes=(3, 1)), fit.blind(5, 3.45, TOMATO),
              lighthouse().scale(0.6).at(1.5, 0.08, 0.28),
              ), (4.4, 3), DAY, "north", -4.4, 2.7,
    )
    room.window(group(fit.window(3, 2.8), fit.blind(3.6, 3.25, NAVY)), (3, 2.8), DAY, "east", -4.2,
                2.8)
    room.hang(fit.mirror(2.2, 2.2, GOLD), "north", 2, 4.5)
    for x in (0.1, 3.9):
        room.hang(fit.sconce(CREAM), "north", x, 4.7)
    room.hang(lifebuoy(), "north", -8.4, 4.7)
    room.hang(helm(), "east", 0.8, 4.9)
    room.hang(art.picture(art.sailing, 2.8, 1.8, WOOD), "west", -4.4, 4.9)
    room.hang(w.towel_rail([TOMATO, SUN, WHITE], GOLD), "west", 4.2, 3.3)
    for z, y, colour in ((2.6, 5.2, ORANGE), (4.2, 4.6, SUN), (5.6, 5.4, TOMATO)):
        room.hang(glow(art.stacked(art.fish(colour)).scale(0.8, 0.8, 1).at(z=0.02)), "west", z, y)
    room.hang(fit.door(TOMATO), "south", -1.6)
    room.hang(fit.hooks([fit.coat(SUN, 2.6), fit.coat(NAVY)], WOOD, 1.2), "south", -5.4, 4.6)
    room.hang(fit.dial(0.65, GOLD), "south", -8.2, 4.8)
    room.pendant("Lantern", fit.pendant(SUN, 0.5), -0.9, 3.4)
    room.overhead(fit.dome_light(), -3, -2.7)
    return room


def furnish(room):
    room.put(
        "Bath",
        group(w.tub(NAVY),
              w.foam(12, 1.8, 1.3, 5).at(1.3, 1.72),
              boat().turn(y=15).at(-0.9, 1.45),
              glow(w.bubbles(7, 2)).at(y=2.6),
              ), -4.6, 6.1, 180,
    )
    top = [
        w.basin(metal=GOLD).at(z=0.1),
        w.toothbrushes(TOMATO).at(1.3, 0, -0.3),
        c.jars(0.9, 2, TOILETRIES).at(-1.5, 0, -0.3),
    ]
    room.stand("Vanity",
               f.cabinet(4.2, 2, 1.9, [1, 3, 1], WOOD, top, face=WHITE, top=WHITE, knob=TOMATO),
               "north", 2,
               )
    room.put("Shower", shower(), 7.98, 5.98, 180)
    room.stand("Toilet", w.toilet(TOMATO), "east", 0.8)
    room.put("Palm", c.plant(3.2, TOMATO, 11), -8.65, 6.65)
    starfish = extrude(star(0.35, 0.15), 0.12, ORANGE, 0.04).at(y=0.3)
    room.stand(
        "Dresser",
        f.cabinet(
            4, 2, 1.6, [3, 3], WHITE,
            [lighthouse().scale(0.75).at(-1.5), starfish.at(1.5)], face=SKY, knob=TOMATO,
        ), "west", -4.4,
    )
    room.put("SeaChest", sea_chest([c.towel_pile([TOMATO, WHITE, SEA]).at(1)]), 7.4, -4.2, -60)
    linen = [[c.basket(0.42, 0.6).at(x) for x in (-0.9, 0, 0.9)],
             c.jars(2.6, 4, TOILETRIES),
             [c.towel_pile([SEA, WHITE, SEA]).at(0.7),
              c.towel_pile([SUN, TOMATO]).at(-0.7)], ]
    room.stand(
        "Linen",
        f.open_shelves(3.2, linen, WOOD, CREAM,
                       things=[boat().at(0.6), c.trailing_plant(WHITE).at(-0.9)]), "south", 7.8,
    )
    room.stand("Washer", w.washing_machine(WHITE, [c.radio(TOMATO)]), "south", 4.4)
    room.stand("WasherShelf", fit.shelf(3.4, c.jars(3, 9, TOILETRIES)), "south", 3.6, 4.4)
    room.put("Laundry", w.laundry([TOMATO, NAVY, SUN]), 2, -6.8)
    room.put("Stool", f.stool(1.2, TOMATO, WHITE, [c.towel_pile([WHITE, SKY])]), -2.6, 0.4)
    room.put("Scales", w.scales(SUN), 5, 6.2, 190)
    room.put(
        "Bucket",
        group(c.cup(0.55, 0.95, STEEL, w.WATER, 12, 0.75), collider(1, 0.95, 1),
              c.duck().at(y=0.66),
              torus(0.56, 0.025, NAVY, 12, 4).turn(x=70).at(y=0.95),
              ), 4.6, 1.2, 220,
    )
    room.put("Fern", c.plant(2.2, SUN, 10), -7.3, -7.05)
    washing = [
        w.sock(TOMATO),
        w.shirt(SUN),
        w.towel(1.1, 1.2, TOMATO),
        w.sock(LEAF),
        w.sock(LEAF),
        w.shirt(SEA),
        w.sock(ORANGE),
        w.shirt(TOMATO),
    ]
    room.put("Washing", w.clothes_line(20, washing), 0, 1.2, 180, 6.45)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0.4, 2.5, -5)
    room.spot("human", 1.2, 0, 2.4, 185)
    room.spot_on("container", -9.1, -4.4, 90)
    room.spot_on("photo", 7.15, -4.65, -32, below=1.6)
    room.spot_on_wall("line_box", "west", 0.4, 3.3)
    room.spot("drain_light_1", -6.4, 3.3, -0.4)
    room.spot("drain_light_2", 4.3, 3.4, -5.4)
    room.coins((0.4, 2.5, -2), (-2.6, 2.6, 0.4), (-5, 3.3, 5.4), (7.6, 2.8, 6.2), (2, 3.6, 6.6),
               (8.8, 3.5, 0.8), (-3, 5.4, -2.6), (-8.9, 4.2, 2.6), (4.6, 2.1, 1.2),
               )
    return room
