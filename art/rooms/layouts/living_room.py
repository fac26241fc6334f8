"""Level 1: a sunny living room in mint, honey and coral."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import pictures as art
from furniture import pieces as f
from furniture.outdoors import DAY
from kit.palette import (CREAM, DARK_WOOD, GOLD, INK, LEAF, NAVY, ORANGE, PINK, SKY, STEEL, SUN,
                         TEAL, TOMATO, WHITE, WOOD, shade)
from kit.shapes import box, cylinder, torus
from piece import at_corners, block, glow, group, lamp, slat, solid, spread
from room import Room

CORAL = "#F2705A"
BRICK = "#D9694A"
MUSTARD = "#F2B23D"


def fireplace():
    bricks = [
        box((0.5 + 0.14 * (row % 2), 0.3, 0.2), shade(BRICK, 0.8 + 0.15 * (row * 2 % 3)),
            0.04).at(1.42 - 0.07 * (row % 2), 0.38 + row * 0.33, 0.95) for row in range(6)
    ]
    lintel = [
        box((0.38, 0.55, 0.22), shade(BRICK, 0.8 + 0.15 * (i % 3)), 0.04).at(x, 2.42, 0.95)
        for i, x in enumerate(spread(8, 3.3))
    ]
    pier = solid(
        block(1.15, 2.7, 0.95, "#E8D2B8").at(1.72, 0, 0.48),
        block(0.6, 2.7, 1.2, WHITE).at(2, 0, 0.6),
    )
    logs = [
        c.rod((-0.75, y, z), (0.75, y + tilt, z), 0.15, DARK_WOOD, 7)
        for y, z, tilt in ((0.36, 0.4, 0), (0.36, 0.8, 0), (0.55, 0.6, 0.12))
    ]
    fire = glow(
        c.flame(height).at(x, 0.5, z)
        for height, x, z in ((1.35, 0, 0.5), (0.95, 0.42, 0.6), (1.05, -0.4, 0.55),
                             (0.65, 0.12, 0.85), (0.55, -0.25, 0.85),
                             ))
    mantel = [
        c.candle(0.6).at(2.05),
        c.candle(0.4).at(1.7),
        art.photo(art.cat_portrait, GOLD).at(0.8),
        c.trailing_plant(TEAL, 1).at(-1.9, 0, 0.2),
        c.vase(0.6, NAVY).at(-0.8),
    ]
    return group(pier.mirrored(),
                 group(bricks).mirrored(),
                 solid(lintel,
                       slat(2.4, 0.5, 0.9, "#E8D2B8").at(0, 2.2, 0.45)),
                 slat(2.4, 2.3, 0.1, "#6A3A32", 0.5).at(z=0.05),
                 solid(block(4.9, 0.22, 1.7, "#B8A8A0").at(z=0.85)),
                 solid(block(5.1, 0.28, 1.45, WHITE, 0.08).at(0, 2.7, 0.725)), logs, fire,
                 lamp(26, (1, 0.45, 0.14)).at(0, 1.1, 1),
                 group(mantel).at(0, 2.98, 0.7),
                 )


def television():
    screen = art.stacked(art.fish_portrait()).scale(1.05, 0.75, 1).at(0.25, 1.05, 0.66)
    return group(
        solid(block(3.1, 2.1, 1.2, TOMATO, 0.25, 2)),
        block(2.26, 1.66, 0.1, INK).at(0.25, 0.22, 0.59), glow(screen),
        [c.ball(0.13, CREAM).at(-1.15, y, 0.6) for y in (1.5, 1.1)],
        group(c.rod((0, 2.1, 0), (0.6, 3.1, 0), 0.025, STEEL, 4),
              c.ball(0.07, SUN, 6).at(0.6, 3.1)).mirrored(),
    )


def piano():
    sharps = [
        slat(0.09, 0.07, 0.3, INK).at(x + 0.08, 1.92, 0.82) for i, x in enumerate(spread(21, 3.4))
        if i % 7 not in (2, 6)
    ]
    return group(
        solid(block(4, 3.1, 1.2, NAVY,
                    0.1)), solid(block(4, 0.32, 0.8, NAVY, 0.08).at(0, 1.55, 0.9)),
        [slat(0.15, 0.08, 0.55, WHITE).at(x, 1.85, 0.95) for x in spread(21, 3.4)], sharps,
        solid(f.leg(1.6, NAVY, 0.15).at(1.8, 0, 1.1)).mirrored(),
        box((1.1, 0.7, 0.03), CREAM).turn(x=-10).at(0, 2.45, 0.68),
        group(
            c.flowers(WHITE, [SUN, ORANGE]).at(1.3), art.photo(art.hills, WHITE),
            c.book_pile(2, 4).at(-1.2),
        ).at(y=3.1),
    )


def toy_train():

    def wagon(colour, load):
        wheels = at_corners(
            cylinder(0.16, 0.08, INK, 8).at(y=-0.04).turn(z=90).at(y=0.16), 0.56, 0.5)
        return solid(block(0.5, 0.3, 0.9, colour).at(y=0.14), wheels, load)

    engine = [
        c.rod((0, 0.55, -0.1), (0, 0.55, 0.42), 0.2, TOMATO, 8),
        block(0.5, 0.5, 0.36, SUN).at(0, 0.44, -0.26),
        cylinder(0.07, 0.28, INK, 6, top=0.12).at(0, 0.7, 0.27),
    ]
    return group(
        wagon(NAVY, engine),
        wagon(LEAF,
              block(0.36, 0.36, 0.36, SKY).at(y=0.44)).turn(y=14).at(-0.12, 0, -1.05),
        wagon(SUN,
              c.ball(0.2, PINK).at(y=0.6)).turn(y=30).at(-0.52, 0, -2.02),
    )


def shell():
    floor = p.planks(["#DE9F5C", "#D6924E", "#E5AB69", "#D99A58"], "#8A5230")
    floor = p.with_rug(floor, (6.2, 0.9), (7.6, 8.6), [TEAL, CREAM, TEAL],
                       p.printed(p.plain(CREAM), p.diamond, [CORAL, MUSTARD, TEAL], 0.36, 0.95),
                       fringe=CREAM,
                       )
    floor = p.with_rug(floor, (-3, 2.8), (7, 7),
                       [CORAL, CREAM, MUSTARD, CORAL, CREAM, TEAL, CREAM, MUSTARD, CORAL], radius=4,
                       band=0.38,
                       )
    floor = p.with_rug(floor, (0.6, -7.9), (3, 1.6), [NAVY, MUSTARD], p.stripes(CREAM, CORAL, 0.4),
                       band=0.15)
    lower = p.panels(CREAM, 1.6, 1.8)
    striped = p.split(1.8, lower, p.stripes("#8FD4C2", "#A9E2D0", 1.1, CREAM))
    flowered = p.split(1.8, lower,
                       p.printed(p.plain("#FBD590"), p.sprig, ["#F0B660", "#FFEBC0"], 0.3, 1))
    room = Room((22, 18, 7), Mood((-0.42, -0.6, -0.68)), floor, {
        "north": striped,
        "south": striped,
        "east": flowered,
        "west": flowered
    }, "#FFF8EA",
                )
    room.trim(WHITE, rail=1.8)
    fit.beams(room, 4, "#F2DDB8")
    room.window(
        group(fit.window(4.8, 3.6, panes=(3, 2)), fit.curtains(4.8, 4.1, 5.7, CORAL),
              c.cactus(SUN).at(-1.2, 0.08, 0.28),
              ), (4.8, 3.6), DAY, "north", 4.6, 2.05,
    )
    room.window(group(fit.window(4, 3.6), fit.curtains(4, 4.1, 5.7, TEAL)), (4, 3.6), DAY, "west",
                -4, 2.05)
    room.hang(fit.radiator(3.4), "north", 4.6)
    room.hang(fit.door(TEAL), "south", 0.6)
    room.hang(fit.hooks([fit.coat(MUSTARD), fit.coat(NAVY, 2.6)], spacing=1.15), "south", 3.9, 4.3)
    room.hang(art.picture(art.sailing, 3, 1.9, GOLD), "north", -2.6, 5.05)
    for x in (-5.1, -0.1):
        room.hang(fit.sconce(), "north", x, 4.9)
    room.hang(art.picture(art.hills, 2.8, 1.9), "east", 1.2, 4.5)
    room.hang(art.picture(art.cat_portrait, 1.2, 1.5, WHITE), "east", 3.8, 4.7)
    room.hang(art.picture(art.blossom, 1.2, 1.5, TEAL), "east", -1.4, 4.3)
    room.hang(fit.dial(0.75, TOMATO), "west", 7, 4.9)
    room.hang(fit.bunting(7), "west", 3.2, 6.3)
    room.hang(fit.mirror(2.6, 2, GOLD), "south", -5.6, 4.4)
    room.hang(art.picture(art.mountains, 2.4, 1.5, WHITE), "south", 8, 5.3)
    room.pendant("Chandelier", fit.chandelier(SUN), 5.4, 0.6)
    room.pendant("DiningLamp", fit.pendant(CORAL, 1.6), -6.4, -4)
    room.overhead(fit.dome_light(), -3.5, 4.5)
    return room


def furnish(room):
    room.stand(
        "Bookcase",
        f.bookcase(4.2, 4, WOOD, 1, "#F2C98A",
                   things=[c.trailing_plant(CORAL).at(1.2, 0, 0.1),
                           c.globe().at(-1)],
                   ), "north", -8.3,
    )
    room.stand("Fireplace", fireplace(), "north", -2.6)
    room.put(
        "LogBasket",
        group(c.basket(0.62, 0.9),
              [c.rod((0, 0.4, 0.15), (0, 1.3, 0.35), 0.14, DARK_WOOD).around(4)]), 0.6, 8.1,
    )
    room.put("Palm", c.plant(4, TEAL, 13, 0.18), 9.2, 7.2)
    room.stand("Sofa", f.sofa(3, CORAL, [MUSTARD, TEAL]), "east", 1.2)
    room.put("FloorLamp", f.floor_lamp(), 9.8, 5.1)
    room.put(
        "CoffeeTable",
        f.table(2.3, 4, 1.2, WOOD, [
            c.book_pile(2, 3).at(0.2, 0, 1.3),
            c.mug(SKY).at(-0.6, 0, 0.5),
            c.mug(WHITE).turn(y=70).at(0.6, 0, 0.3),
        ],
                ), 6.3, 1,
    )
    room.put("Armchair", group(f.sofa(1, MUSTARD), c.cat().at(0, 1.26, 0.35)), 6.2, -3.7, -25)
    room.put("SideTable", f.round_table(0.85, 1.55, WOOD, [c.table_lamp(TEAL, "#FFD98A")]), 9.8,
             -3.2)
    room.put("Pouffe", f.pouffe(0.95, TEAL), 3.4, -0.6)
    room.stand(
        "Television",
        f.cabinet(5, 1.5, 1.7, [1, 2, 1], WOOD,
                  [television().at(0.3), c.cactus(SKY).at(-1.95)], face=CREAM,
                  ), "west", 2.8,
    )
    tea = [
        c.teapot(SKY).at(0.7, 0, 0.5),
        c.flowers(WHITE, [TOMATO, PINK, SUN]).at(-0.3, 0, 0.1),
        c.plate(0.45, WHITE).at(0.9, 0, -0.7),
        torus(0.16, 0.09, PINK, 10, 5).at(0.9, 0.12, -0.7),
        c.mug(SUN).at(-0.6, 0, -1),
    ]
    room.put("DiningTable", f.round_table(1.9, 1.8, "#E5AB69", tea, WHITE), -6.4, -4)
    for number, (x, z, turn) in enumerate([(-8.7, -3.4, 105), (-4, -3.6, -100), (-6.2, -6.3, -5)],
                                          1):
        room.put(f"Chair_{number}", f.chair(WHITE, CORAL), x, z, turn)
    room.stand(
        "Sideboard",
        f.cabinet(
            5.2, 2.2, 1.3, [1, 3, 1], WOOD,
            [c.radio(TEAL).at(-1.5),
             c.fruit_bowl(WHITE).at(0.2),
             c.plant(1.4, WHITE, 7).at(1.9)], face=MUSTARD,
        ), "south", -5.6,
    )
    room.stand("Piano", piano(), "south", 8)
    room.put("Fern", c.plant(2.8, CORAL, 11), -9.7, -7.7)
    room.put("Train", toy_train(), -1.9, -1.9, 65)
    room.stand("Shelf", fit.shelf(2.8, c.assortment(2.6, 4), WHITE), "east", -5.8, 4)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0.3, 2.5, -5.4)
    room.spot("human", -0.8, 0, 2.2, 180)
    room.routine((-8, 6.6, 0), (-2.6, 5.9, 0), (3, 6.4, 20), (-2.6, 2, 180), (-7.2, 2.8, -90))
    room.spot_on("container", 6.3, 0, -90)
    room.coins((0.3, 2.5, -2.6), (3.4, 1.7, -0.6), (6.3, 0.5, 1), (9.6, 3.1, 1.2), (5.2, 3.8, 8),
               (-2.6, 3.7, 7.6), (-5.6, 0.9, -4.6), (-9.6, 4.9, 2.6),
               )
    return room
