"""Level 2: a stargazer's study in green and walnut, at sunset."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import pictures as art
from furniture import pieces as f
from furniture.outdoors import SUNSET
from kit.palette import (CREAM, GOLD, INK, LEAF, NAVY, ORANGE, PINK, SKY, SLATE, STEEL, SUN, TEAL,
                         TOMATO, WHITE, WOOD)
from kit.shapes import cylinder, extrude, lathe, oval, sheet, star, torus, tube
from piece import (at_corners, block, collider, cushion, glow, group, lamp, panel, slat, solid,
                   spread)
from room import Room

WALNUT = "#AE6A3C"
WINE = "#C8404E"
GREEN = "#3E9A78"
BINDINGS = [WINE, GREEN, NAVY, GOLD, CREAM, ORANGE, TEAL]


def desk():
    pedestal = f.cabinet(1.6, 1.7, 2, [3], WALNUT, face=WOOD, lift=0.25).at(2.1)
    top = solid(block(6.1, 0.18, 2.3, WALNUT, 0.06, spacing=0.5).at(y=1.7))
    things = [
        c.table_lamp(GOLD, "#8FD98A").at(-2.3, 0, -0.3),
        c.pencil_pot(WINE).at(1.45, 0, -0.4),
        c.mug(SUN).at(-1.4, 0, 0.6),
        c.book_pile(4, 2, BINDINGS).at(2.3, 0, 0.1),
    ]
    return group(pedestal.mirrored(), top, group(things).at(y=1.88))


def swivel_chair():
    foot = group(c.rod((0, 0.3, 0), (0, 0.18, 0.7), 0.06, SLATE),
                 c.ball(0.1, INK, 6).at(0, 0.1, 0.7))
    return group([foot.turn(y=72 * i) for i in range(5)],
                 cylinder(0.09, 0.8, STEEL, 8).at(y=0.25), collider(0.3, 1, 0.3),
                 solid(cushion(1.35, 0.3, 1.3, ORANGE).at(y=1)),
                 solid(cushion(1.25, 1.1, 0.25, ORANGE, 0.5).at(0, 1.55, -0.62)),
                 c.rod((0, 1.05, -0.6), (0, 1.9, -0.78), 0.07, SLATE),
                 )


def pinboard():
    notes = [
        group(c.patch(0.62, 0.7, colour),
              c.ball(0.05, TOMATO, 5).at(y=0.26),
              [c.patch(0.4, 0.03, SLATE).at(0, line, 0.005) for line in (0.08, -0.06, -0.2)],
              ).turn(z=(i * 37) % 22 - 11).at(x, 0.42 * (-1)**i, 0.08)
        for i, (x,
                colour) in enumerate(zip(spread(7, 3.4), [SUN, WHITE, PINK, SKY, WHITE, LEAF, SUN]))
    ]
    return group(art.frame(4, 2, WALNUT), panel(4, 2, 0.06, "#D9A86A", 0), notes)


def telescope():
    barrel = lathe([(0.07, -1.3), (0.07, -1), (0.17, -1), (0.2, 0.2), (0.26, 0.2), (0.28, 1.1),
                    (0.33, 1.1), (0.33, 1.35), (0, 1.3), ], NAVY, 12,
                   ).paint_faces(lambda at: GOLD if abs(at.y) > 1.05 else None)
    return group(
        c.rod((0, 0, 0.85), (0, 2.6, 0.05), 0.06, WALNUT).around(3), collider(0.7, 2.7, 0.7),
        c.ball(0.2, GOLD).at(y=2.65), solid(barrel.turn(x=62).at(y=2.95)),
    )


def stove():
    belly = lathe([(0.6, 0.4), (0.85, 0.6), (0.95, 1.3), (0.8, 2), (0.92, 2.08), (0.92, 2.2),
                   (0, 2.22)], "#4A5068", 14,
                  )
    pipe = tube([(0, 2.2, -0.4), (0, 3.6, -0.4), (0, 5, -0.4), (0, 5.5, -0.6), (0, 5.6, -1.2)],
                0.24, "#4A5068", 10,
                )
    door = group(
        torus(0.42, 0.07, GOLD, 14, 5).turn(x=90),
        glow(sheet(oval(0.42), WHITE).gradient("#FFE066", "#F2492D")),
        [c.rod((x, -0.38, 0.02), (x, 0.38, 0.02), 0.025, INK, 4) for x in (-0.17, 0, 0.17)],
    )
    return group(
        solid(belly, at_corners(f.leg(0.45, INK), 0.9, 0.9), block(2.4, 0.1, 2.4, "#C8705A")),
        solid(pipe), door.at(0, 1.25, 0.97),
        c.teapot(WINE).at(0, 2.2, 0.35),
        lamp(14, (1, 0.45, 0.14)).at(0, 1.2, 1.5),
    )


def grandfather_clock():
    hood = extrude([(-0.8, 0), (0.8, 0), (0.8, 1.4), (0.45, 1.75), (0, 1.88), (-0.45, 1.75),
                    (-0.8, 1.4)], 1, WALNUT, 0.05,
                   )
    return solid(block(1.5, 1.2, 1, WALNUT),
                 block(1.15, 2.6, 0.8, WALNUT).at(y=1.2), hood.at(y=3.7),
                 fit.dial(0.56, GOLD).at(0, 4.55, 0.5),
                 panel(0.75, 2.1, 0.03, "#4A2A22", 0).at(0, 2.45, 0.4),
                 c.rod((0, 3.5, 0.46), (0.1, 2, 0.46), 0.025, GOLD, 4),
                 c.ball((0.22, 0.22, 0.05), GOLD, 10).at(0.1, 1.9, 0.46),
                 )


def planets():

    def hung(body, x, z, drop):
        return group(c.rod((0, -0.7, 0), (0, -drop, 0), 0.012, CREAM, 3),
                     solid(body).at(y=-drop)).at(x, 0, z)

    ringed = c.ball(0.34, "#F2C078", 12) + torus(0.58, 0.11, PINK, 16, 4).scale(1, 0.15,
                                                                                1).turn(z=22)
    arms = [
        c.rod((-1.9, -0.7, 0), (1.9, -0.7, 0), 0.03, GOLD),
        c.rod((0, -0.7, -1.5), (0, -0.7, 1.5), 0.03, GOLD),
    ]
    return group(fit.cord(1.2), arms,
                 solid(glow(c.ball(0.62, WHITE, 14).gradient("#FFF3B0", "#FFB52E"))).at(y=-1.7),
                 lamp(34).at(y=-1.7), hung(ringed, 1.85, 0, 1.8),
                 hung(c.ball(0.3, SKY, 12), -1.85, 0, 1.5),
                 hung(c.ball(0.2, TOMATO, 10), 0, 1.45, 2.1),
                 hung(c.ball(0.26, TEAL, 10), 0, -1.45, 1.3),
                 )


def star_chart():
    places = [(-0.75, -0.3), (-0.45, 0.15), (-0.1, 0.1), (0.2, -0.1), (0.3, -0.55), (0.75, -0.4),
              (0.7, 0.15), (0.3, 0.65), ]
    lines = tube([(x, y, 0) for x, y in places[:7]], 0.01, SKY, 3).scale(1, 1, 0.1)
    return [
        art.backdrop(NAVY, "#232C66"), lines,
        group(sheet(star(0.09, 0.04), SUN).at(x, y) for x, y in places).mesh,
    ]


def library_ladder():
    rungs = [slat(1, 0.08, 0.22, WOOD).at(y=y + 2.7) for y in spread(7, 5.2)]
    return group(
        solid(slat(0.1, 5.6, 0.24, WOOD).at(0.5).turn(x=-9)).mirrored(),
        group(rungs).turn(x=-9))


def shell():
    floor = p.chevrons(["#DCA468", "#D09458", "#E4B074"], "#6A3E26")
    floor = p.with_rug(floor, (-4.4, 3.2), (8.6, 5.6), [WINE, GOLD, NAVY, CREAM],
                       p.printed(p.plain(WINE), p.flower, [GOLD, CREAM], 0.24, 0.8, centre=NAVY),
                       band=0.22, fringe=CREAM,
                       )
    floor = p.with_rug(floor, (4.4, 0.8), (6.6, 6.6), [GOLD, NAVY, GOLD],
                       p.printed(p.plain(NAVY), p.star, [SUN, CREAM], 0.2, 0.75), radius=4,
                       band=0.16,
                       )
    floor = p.with_rug(floor, (-6.4, -4.8), (6.4, 4.6), [GREEN, CREAM],
                       p.stripes(CREAM, "#E8C078", 0.7))
    walls = p.split(2.2, p.panels("#F2DDB0", 1.5, 2.2),
                    p.printed(p.plain("#5CB896"), p.diamond, ["#86D0AC", "#E8D490"], 0.16, 0.7),
                    )
    room = Room((22, 18, 7), Mood((-0.35, -0.48, -0.8), sun=(1.9, 1.1, 0.45)), floor, walls,
                p.tiles([CREAM], "#E0C8A0", 2.2, gap=0.06),
                )
    room.trim(WALNUT, rail=2.2)
    for wall, along in (("north", 1.3), ("west", -4.6)):
        room.window(
            group(fit.window(3.8, 3.5, CREAM, (2, 3), tint=(1, 0.75, 0.5)),
                  fit.curtains(3.8, 4, 5.8, WINE),
                  ), (3.8, 3.5), SUNSET, wall, along, 2.15,
        )
    room.hang(pinboard(), "north", 7.6, 4.6)
    room.hang(art.picture(star_chart, 2.6, 2, GOLD), "east", 1.4, 4.4)
    room.hang(art.picture(art.moon, 1.4, 1.4, CREAM), "east", 5.2, 5.3)
    room.hang(art.picture(art.mountains, 3.2, 2, GOLD), "south", -6.4, 4.5)
    room.hang(art.picture(art.sailing, 1.8, 1.4, WALNUT), "west", 5.6, 4.4)
    room.hang(art.picture(art.cat_portrait, 1.3, 1.6, GOLD), "east", -5.4, 4.2)
    room.hang(fit.door(WALNUT, CREAM), "south", 0.6)
    for x in (-9.2, -3.6):
        room.hang(fit.sconce(), "south", x, 4.4)
    room.pendant("Planets", planets(), 3.6, 1.4, 25)
    room.pendant("Pendant", fit.pendant("#F2C860", 0.8), -5, 3)
    room.overhead(fit.dome_light(), -1, -5)
    return room


def furnish(room):
    for number, x in enumerate((-8.7, -4.4), 1):
        room.stand(f"Bookcase_{number}", f.bookcase(4.1, 5, WALNUT, number * 7, "#E0B070",
                                                    BINDINGS), "north", x,
                   )
    room.put("Ladder", library_ladder(), -6.55, 6.9, 180)
    room.put("Telescope", telescope(), 2.7, 7, -20)
    room.stand("Desk", desk(), "north", 7.6)
    room.put("DeskChair", swivel_chair(), 6, 5.3, 40)
    for number, (z, colour, thing) in enumerate([(5.2, TEAL, c.trailing_plant(WINE).at(z=0.3)),
                                                 (3.6, GOLD, c.carton(1.1, 0.7, 1, CREAM, NAVY)), ],
                                                1,
                                                ):
        room.stand(f"Files_{number}",
                   f.cabinet(1.5, 3.1, 1.5, [4], colour, [thing], lift=0, knob=STEEL), "east", z,
                   )
    room.stand("Console", f.table(4, 1.6, 1.9, WALNUT, [c.flowers(NAVY, [SUN, WHITE]).at(1.55)]),
               "east", -2,
               )
    scrolls = [c.rod((-0.6, 0.1, z), (0.6, 0.1, z + 0.15), 0.1, CREAM, 8) for z in (1.3, 1.55)]
    room.put(
        "MapTable",
        f.table(
            2.8, 4.2, 1.8, WOOD,
            [c.globe(0.6).at(-0.5, 0, 0.3), scrolls,
             c.book_pile(2, 2, BINDINGS).at(-0.6, 0, -1.4)], WALNUT,
        ), 4.6, 0.8,
    )
    room.stand("Stove", stove(), "west", 2)
    room.stand("Sofa", f.sofa(2, WINE, [GOLD, GREEN]), "south", -6.4)
    room.put("Armchair", f.sofa(1, GREEN, [CREAM]), -7.8, -2.4, 125)
    room.put(
        "TeaTable",
        f.round_table(
            1.15, 1.3, WALNUT,
            [c.teapot(WHITE).at(0.3), c.mug(WINE).at(-0.5, 0, 0.4)]), -5.4, -4.6,
    )
    room.put("FloorLamp", f.floor_lamp("#FFD98A"), -9.9, -7.9)
    room.stand("Clock", grandfather_clock(), "south", 4)
    room.stand(
        "LowShelves",
        f.open_shelves(3.6, [c.assortment(3.2, 3, BINDINGS),
                             c.assortment(3.2, 6, BINDINGS)], WALNUT,
                       things=[c.radio(WINE).at(0.8), c.candle(0.6).at(-0.9)],
                       ), "south", 7.2,
    )
    room.put("Palm", c.plant(3.6, GOLD, 11), 9.6, -6.2)
    room.put("BookPiles",
             group(c.book_pile(7, 9, BINDINGS),
                   c.book_pile(4, 5, BINDINGS).at(0.9, 0, 0.1)), -1.7, 7.75,
             )
    room.put("Pouffe", f.pouffe(0.85, GOLD), -3.2, -2.2)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0, 2.5, -5.4)
    room.spot("human", -2, 0, 2.4, 180)
    room.routine((-4.2, 5.7, 0), (0, 5.9, 15), (-1.2, 1.6, 90), (-7.3, 2, -90), (-8.6, 5.5, 0))
    room.spot_on("computer", 7.6, 7.8, 180)
    room.spot_on("wiretap", 10.15, -2.3, -90)
    room.spot_on("container", 5.2, -0.6, -90)
    room.spot_on_wall("cctv_1", "east", -3, 6)
    room.coins((0.6, 2.6, -2.2), (4.6, 0.8, 0.8), (2.4, 4.6, 0.4), (7.6, 0.9, 7.6), (0.8, 4.2, 8),
               (-6.55, 5.9, 6.7), (-9.3, 3.6, 2), (-5.4, 2.6, -4.6), (9.9, 0.9, -2),
               )
    return room
