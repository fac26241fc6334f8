"""Level 4: a farmhouse kitchen in butter yellow and sky blue, on baking day."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import pictures as art
from furniture import pieces as f
from furniture import washroom as w
from furniture.outdoors import DAY
from kit.palette import (CREAM, DARK_WOOD, GOLD, INK, LEAF, NAVY, ORANGE, PINK, SKY, SLATE, STEEL,
                         SUN, TOMATO, WHITE, WOOD)
from kit.shapes import cylinder, lathe, loft, rounded, torus, tube
from piece import at_corners, block, collider, disc, glow, group, lamp, panel, slat, solid, spread
from room import Room

BLUE = "#62B8DC"
BUTCHER = "#E8B470"
COPPER = "#E8844A"
PANTRY = [TOMATO, ORANGE, SUN, LEAF, "#A8508C"]


def counter(width, columns, things=()):
    plinth = slat(width - 0.2, 0.3, 1.5, NAVY).at(z=-0.15)
    return group(
        f.cabinet(width, 1.8, 1.9, columns, BLUE, things, top=BUTCHER, lift=0,
                  knob=CREAM).at(y=0.3), solid(plinth),
    )


def pot(radius, height, colour, soup=None):
    handles = torus(0.12, 0.03, INK, 8, 4).at(radius + 0.04, height * 0.8).mirrored()
    return solid(c.cup(radius, height, colour, soup or SLATE, 12, 0.95), handles)


def pan(radius, colour):
    """Hangs from y = 0 by its handle."""
    dish = lathe([(0, 0), (radius * 0.85, 0), (radius, 0.18), (radius * 0.92, 0.18),
                  (radius * 0.8, 0.05), (0, 0.05), ], colour, 12,
                 )
    return group(c.rod((0, 0, 0.1), (0, -0.65, 0.1), 0.045, DARK_WOOD),
                 dish.turn(x=90).at(y=-0.6 - radius))


def ladle(colour):
    return c.rod((0, 0, 0.08), (0, -0.8, 0.08), 0.03, colour, 4) + c.ball(
        (0.14, 0.19, 0.06), colour, 6).at(0, -0.9, 0.08)


def cooker():
    oven = group(
        panel(2.5, 1.25, 0.08, CREAM),
        glow(c.patch(1.8, 0.62, WHITE).gradient("#FFB02E", "#A8402A").at(0, -0.1, 0.09)),
        tube([(-1, 0.42, 0), (-1, 0.42, 0.22), (1, 0.42, 0.22), (1, 0.42, 0)], 0.04, STEEL),
    )
    steam = glow(
        c.ball(0.14 + 0.04 * i, WHITE).gradient("#E8DCD8", WHITE).at(0.7 + 0.1 * (-1)**i, 3 +
                                                                     0.36 * i, 0.35)
        for i in range(3))
    return group(solid(block(3, 2.05, 2, TOMATO, 0.1, 2),
                       block(2.9, 0.1, 1.9, SLATE).at(y=2.02)), oven.at(0, 0.9, 1),
                 [c.ball(0.1, CREAM, 6).at(x, 1.78, 1.02) for x in spread(5, 2.4)],
                 at_corners(cylinder(0.36, 0.05, INK, 10), 1.4, 0.8).at(y=2.12),
                 pot(0.48, 0.62, STEEL, ORANGE).at(0.7, 2.17, 0.38),
                 c.teapot(SUN).scale(1.2).at(-0.7, 2.17, -0.3), steam,
                 )


def hood():
    rings = [[(x, y, depth / 2 - z) for x, z in rounded(width, depth, 0.15, 1)]
             for width, depth, y in ((3.2, 1.8, 0), (3.2, 1.8, 0.3), (2.2, 1.35, 0.7),
                                     (1.4, 1, 1.2), (1.4, 1, 2.4),
                                     )]
    return group(loft(rings, COPPER),
                 collider(3.2, 0.6, 1.8).at(z=0.9),
                 collider(1.6, 2.4, 1.1).at(z=0.55),
                 block(3.3, 0.12, 1.86, GOLD).at(0, 0.22, 0.93),
                 lamp(9).at(0, -0.4, 0.9),
                 )


def sink():
    return group(block(2.3, 0.1, 1.4, WHITE), slat(2, 0.11, 1.1, w.WATER),
                 w.tap().scale(1.3).at(z=-0.42),
                 w.foam(6, 1.2, 0.7, 3).scale(0.6).at(0.3, 0.12),
                 c.plate(0.45, WHITE).turn(x=60).at(-0.5, 0.25, -0.2),
                 )


def fridge():
    doors = [
        block(2.5, height, 0.3, "#A8E6C8", 0.14, 2, 1.2).at(0, y, 1.05)
        for y, height in ((0.2, 3), (3.28, 1.55))
    ]
    handles = [
        tube([(0.95, y, 1.2), (0.95, y, 1.38), (0.95, y + 0.7, 1.38), (0.95, y + 0.7, 1.2)], 0.05,
             STEEL,
             ) for y in (2.2, 3.5)
    ]
    drawing = art.stacked(art.hills()).scale(0.42, 0.34, 1).turn(z=8).at(-0.35, 2.4, 1.21)
    magnets = [
        c.ball((0.09, 0.09, 0.04), tint, 6).at(x, y, 1.23)
        for tint, x, y in ((TOMATO, -0.4, 2.76), (SUN, 0.1, 4.2), (NAVY, -0.6, 3.9))
    ]
    return group(solid(block(2.6, 5, 2, "#94D8B8", 0.22, 2, 1.2), doors), handles, glow(drawing),
                 magnets,
                 c.carton(0.8, 1.05, 0.4, SUN, TOMATO).at(0.5, 5, 0.4),
                 c.trailing_plant(WHITE).at(-0.7, 5, 0.7),
                 )


def cake():
    cherry = c.ball(0.08, TOMATO, 6).at(0, 0.98, 0.36).around(6)
    return solid(lathe([(0.35, 0), (0.1, 0.1), (0.1, 0.28), (0.72, 0.34), (0.72, 0.38)], WHITE, 14),
                 cylinder(0.55, 0.45, "#8A4E32", 14).at(y=0.38),
                 torus(0.54, 0.04, CREAM, 14, 4).at(y=0.58),
                 disc(0.58, 0.16, PINK, 14, 0.07).at(y=0.77), cherry,
                 )


def loaf():
    crust = c.ball((0.55, 0.27, 0.28), "#D98E42", 10).at(y=0.2)
    return solid(block(1.5, 0.08, 0.85, WOOD), crust, [
        c.ball((0.04, 0.03, 0.17), CREAM, 5).at(x, 0.455 - abs(x) * 0.12) for x in (-0.22, 0, 0.22)
    ],
                 )


def toaster():
    return solid(block(0.95, 0.6, 0.55, TOMATO, 0.14, 2),
                 [block(0.55, 0.3, 0.08, BUTCHER, 0.03).at(0, 0.5, z) for z in (-0.1, 0.1)],
                 )


def crockery(length, colours):
    return solid(
        c.plate(0.42, colours[i % len(colours)]).turn(x=78).at(x, 0.42, -0.35)
        for i, x in enumerate(spread(round(length / 0.9), length)))


def pot_rack():
    pans = [
        solid(pan(radius, colour)).at(x, -1.1, -0.1)
        for x, radius, colour in zip(spread(4, 3.6), (0.42, 0.3, 0.36, 0.28), (COPPER, SLATE,
                                                                               TOMATO, COPPER))
    ]
    return group(
        fit.cord(1.1).at(1.7).mirrored(), solid(block(4, 0.12, 0.25, DARK_WOOD).at(y=-1.15)), pans)


def produce_crate(colour):
    heap = [
        c.ball(0.22, colour, 7).at(x, 0.72 + 0.06 * ((i + j) % 2), z)
        for i, x in enumerate(spread(3, 1.25)) for j, z in enumerate(spread(2, 0.85))
    ]
    return solid([block(1.5, 0.22, 1.1, BUTCHER, spacing=2).at(y=0.25 * i) for i in range(3)], heap)


def shell():
    floor = p.tiles(["#FFF0D4", "#E8805A"], "#C09878", 1.375, chequer=True)
    floor = p.with_rug(floor, (-2.6, 5.2), (9, 2.2), [NAVY, WHITE],
                       p.stripes(BLUE, WHITE, 0.7, SUN), band=0.16, fringe=WHITE,
                       )
    floor = p.with_rug(
        floor, (5.6, -3.4), (7.6, 6.6), [LEAF, CREAM, LEAF],
        p.printed(p.plain(CREAM), p.flower, [SUN, ORANGE], 0.24, 0.85, centre=TOMATO), 1, 0.2,
    )
    paper = p.printed(p.stripes("#FFDF86", "#FFE9A6", 1), p.sprig, ["#A8CC62"], 0.22, 1)
    panelled = p.split(2.2, p.turned(p.planks([CREAM], "#D0B890", 0.5, 40)), paper)
    splashback = p.split(4.4, p.dotted_tiles(WHITE, BLUE, "#C8D0D4", 0.73), paper)
    room = Room((22, 18, 7), Mood((-0.42, -0.62, -0.66)), floor, {
        "north": splashback,
        "east": panelled,
        "south": panelled,
        "west": panelled
    }, "#FFF8EA",
                )
    room.trim(WHITE, rail=2.2)
    fit.beams(room, 4, WOOD)
    herbs = [c.plant(1, tint, 6, 0.3).at(x, 0.08, 0.28) for tint, x in ((TOMATO, -1.6), (SUN, 1.6))]
    room.window(group(fit.window(4.6, 2.9, panes=(3, 2)), fit.blind(5.2, 3.35, TOMATO), herbs),
                (4.6, 2.9), DAY, "north", 0.1, 2.9,
                )
    room.window(group(fit.window(3.8, 3.3), fit.curtains(3.8, 3.8, 4.6, LEAF)), (3.8, 3.3), DAY,
                "east", -5.2, 2.4,
                )
    room.hang(fit.hooks([ladle(STEEL), ladle(WOOD), ladle(TOMATO)], spacing=0.5), "north", -3.5,
              3.9)
    room.hang(fit.dial(0.75, TOMATO), "north", 8.8, 5.4)
    room.hang(fit.door(BLUE), "south", -0.6)
    room.hang(fit.hooks([fit.coat(TOMATO, 1.9),
                         w.towel(0.8, 1.3, BLUE).at(z=0.1)]), "south", -3.8, 4.2)
    room.hang(art.picture(art.cherries, 1.6, 1.8, TOMATO), "south", 4, 4.4)
    room.hang(art.picture(art.hills, 2.6, 1.8, WHITE), "south", 7.2, 4.4)
    room.hang(art.picture(art.blossom, 1.3, 1.7, BLUE), "west", -6.6, 4.5)
    room.hang(art.picture(art.fish_portrait, 1.8, 1.3, WOOD), "west", -0.8, 4.8)
    room.hang(fit.bunting(7), "west", -5.3, 6.45)
    room.pendant("PotRack", pot_rack(), -4.4, -1)
    room.pendant("TableLamp", fit.pendant(TOMATO, 1.2), 5.2, -3.4)
    room.overhead(fit.dome_light(), 0, 4.4)
    return room


def furnish(room):
    room.stand(
        "CornerCounter",
        counter(3.4, [1, 1],
                [toaster().at(-0.7), c.jars(1.4, 2, PANTRY).at(0.8, 0, -0.3)]), "north", -9.25,
    )
    room.stand("Cooker", cooker(), "north", -6)
    room.stand("Hood", hood(), "north", -6, 4.6)
    room.stand(
        "SinkCounter",
        counter(8.4, [3, 1, 1, 3, 1], [
            sink().at(-0.4),
            loaf().at(2.9, 0, 0.2),
            c.bottle(0.7, LEAF).at(-2, 0, -0.5),
            [c.plate(0.48, tint).at(-3.2, 0.08 * i) for i, tint in enumerate([WHITE, SUN, WHITE])],
        ],
                ), "north", -0.25,
    )
    room.stand("Cupboard", f.cabinet(3, 1.9, 1.1, [1, 1], BLUE, lift=0, knob=CREAM), "north", -9.3,
               4.3)
    room.stand("Fridge", fridge(), "north", 5.5)
    room.put("Bin", f.bin_(STEEL, 1.4), 7.7, 8.1)
    room.put("Crates",
             group(produce_crate(LEAF),
                   produce_crate(TOMATO).turn(y=20).at(-0.3, 0, -1.35)), 9.8, 8,
             )
    room.stand(
        "SideCounter",
        counter(6, [1, 3, 3, 1], [c.fruit_bowl(WHITE).at(1.2),
                                  pot(0.4, 0.5, TOMATO).at(2.4)]), "east", 1.9,
    )
    room.stand("SpiceShelf",
               fit.shelf(5, [c.jars(3.2, 7, PANTRY).at(0.7),
                             c.trailing_plant(BLUE).at(-2)], WOOD), "east", 1.9, 4.5,
               )
    mugs = [c.mug(tint).at(x, 0, 0.1) for tint, x in zip([TOMATO, SUN, BLUE, LEAF], spread(4, 2))]
    rows = [[c.books(1.6, 5).at(1), group(mugs).at(-0.9)],
            crockery(3.7, [BLUE, WHITE]),
            c.jars(3.6, 3, PANTRY), ]
    room.stand(
        "Dresser",
        group(f.cabinet(4.4, 2, 1.6, [1, 2, 1], CREAM, top=BUTCHER),
              f.open_shelves(4.2, rows, CREAM, TOMATO, 1.1, 0.95).at(0, 2, -0.3),
              ), "west", 3.2,
    )
    baking = [
        cake().at(1.5),
        c.bowl(0.55, SKY).at(-0.2, 0, 0.3),
        c.carton(0.6, 0.85, 0.4, CREAM, SKY).at(-1.8, 0, 0.4),
        c.rod((-1.6, 0.1, -0.6), (-0.5, 0.1, -0.4), 0.1, WOOD, 8),
        [c.ball((0.1, 0.1, 0.13), WHITE, 6).at(0.4 + 0.22 * i, 0.1, -0.6) for i in range(2)],
    ]
    pans = group(solid(slat(4.4, 0.1, 1.8, BUTCHER, 0.6)),
                 pot(0.5, 0.6, COPPER).at(1.3, 0.1),
                 c.basket(0.55, 0.6).at(-1.3, 0.1),
                 ).at(y=0.45)
    room.put("Island", group(f.table(5, 2.4, 2.1, BUTCHER, baking, BLUE), pans), -4.4, -1)
    for number, x in enumerate((-5.6, -3.3), 1):
        room.put(f"Stool_{number}", f.stool(1.5, TOMATO), x, -3)
    laid = [
        c.flowers(BLUE, [SUN, WHITE]).at(-0.9),
        [
            c.plate(0.42, tint).at(x, 0, z)
            for tint, x, z in ((SUN, -1.2, 0.9), (BLUE, -1.2, -0.9), (TOMATO, 0.4, -0.9))
        ],
        c.mug(TOMATO).at(-0.4, 0, 0.9),
    ]
    room.put("Table", f.table(5, 2.8, 1.8, BUTCHER, laid, WHITE), 5.6, -3.4)
    for number, (x, z, turn) in enumerate([(4.4, -1.6, 175), (4.4, -5.2, 5), (6.4, -5.3, -12)], 1):
        room.put(f"Chair_{number}", f.chair(TOMATO, CREAM), x, z, turn)
    stores = [
        [c.basket(0.5, 0.75).at(x) for x in (-1.1, 0.1)],
        c.jars(3.2, 11, PANTRY),
        [c.carton(0.7, 0.9, 0.5, tint, CREAM).at(x) for tint, x in zip(PANTRY, spread(3, 2.8))],
        c.jars(3.2, 12, PANTRY),
    ]
    room.stand("Pantry", f.open_shelves(3.8, stores, WOOD, CREAM), "south", -7.6)
    room.put("Palm", c.plant(3, BLUE, 10), 9.1, -7.7)
    room.put("Cat", group(c.basket(0.95, 0.4), c.cat("#9AA0B4").at(0, 0.26, -0.1)), 2.9, -7.7, -15)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0.6, 2.5, -5.4)
    room.spot("human", -0.6, 0, 2.8, 180)
    room.routine((-6.4, 5.7, 0), (0.1, 5.8, 0), (4, 5.2, 35), (-1.6, 2.4, 180), (-8.1, 3.2, -90))
    room.spot_on("container", 10, 0.4, -90)
    room.spot_on("fan", 7.3, -2.7, 0)
    room.spot_on_wall("fuse_box", "west", -3.6, 3.3)
    room.coins((0.6, 2.5, -2.2), (-4.4, 1.2, -1), (-4.4, 3.5, -1), (5.6, 0.8, -3.4),
               (-5.2, 3.7, 7.6), (0.1, 4.2, 7.8), (5.5, 5.7, 6.4), (9.8, 3.5, 3.6), (-7.6, 3.2, -7),
               )
    return room
