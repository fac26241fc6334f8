"""Level 6: a lavender bedroom by lamplight, under a starry sky."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import pictures as art
from furniture import pieces as f
from furniture.outdoors import NIGHT
from kit.palette import (CREAM, DARK_WOOD, GOLD, INK, NAVY, ORANGE, PINK, SKY, SUN, TEAL, TOMATO,
                         VIOLET, WHITE, WOOD)
from kit.shapes import extrude, lathe, oval, rounded, sheet, star, tube
from piece import (at_corners, block, collider, cushion, glow, group, lamp, panel, slat, solid,
                   spread)
from room import Room

BERRY = "#E8609C"
MINT = "#7CD6C8"
PASTELS = [PINK, SUN, MINT, VIOLET, SKY, CREAM]


def four_poster():
    post = lathe([(0.16, 0), (0.2, 0.6), (0.2, 1.7), (0.11, 1.9), (0.15, 2.4), (0.1, 5.4),
                  (0.2, 5.55), (0, 5.85), ], WHITE, 8,
                 )
    quilt = [
        cushion(1.1, 0.3, 1, PASTELS[(i + 2 * j) % 5], 0.6).at(x, 1.72, z + 0.75)
        for i, x in enumerate(spread(4, 4.2)) for j, z in enumerate(spread(4, 3.8))
    ]
    mattress = solid(
        block(4.3, 0.4, 5.6, WHITE).at(y=0.8),
        cushion(4.15, 0.6, 5.4, CREAM, 0.05).at(y=1.15), quilt,
        cushion(0.2, 0.85, 3.9, VIOLET).at(2.16, 1, 0.75).mirrored(),
        cushion(4.3, 0.85, 0.2, VIOLET).at(0, 1, 2.7),
    )
    headboard = solid(
        extrude(rounded(4.2, 2.8, 0.9), 0.25, BERRY, 0.08).at(0, 2.4, -2.75),
        [c.ball(0.07, CREAM, 6).at(x, 3.2, -2.62) for x in spread(5, 3.4)],
    )
    rails = [
        solid(slat(0.12, 0.16, 5.6, WHITE).at(2.15, 5.25)).mirrored(),
        [solid(slat(4.3, 0.16, 0.12, WHITE).at(0, 5.25, z)) for z in (-2.8, 2.8)],
    ]
    drape = solid(fit.pleats(1.4, 4.6, PINK, 0.6, 3)).turn(y=90).at(2.1, 5.25, -2.1)
    return group(at_corners(solid(post), 4.3, 5.6), mattress, headboard, rails, drape.mirrored(),
                 fit.blind(4.3, 5.3, PINK).scale(1, 1, 0.4).at(z=2.8),
                 solid(cushion(1.7, 0.4, 1.1, WHITE, 0.7).turn(x=24).at(1, 1.88, -2.05)).mirrored(),
                 c.teddy().scale(1.2).turn(y=-15).at(0.6, 2.02, -0.7),
                 fit.fairy_lights((2.15, 5.25, -2.7), (2.15, 5.25, 2.8), 0.5, watts=1.2).mirrored(),
                 )


def tent():
    cloth = lathe([(2 - 0.37 * i, 0.75 * i) for i in range(6)], CREAM, 6, False).turn(y=30)
    cloth.faces = [face for i, face in enumerate(cloth.faces) if i % 6 or i >= 18]
    cloth = cloth.paint_faces(lambda at: BERRY if int(at.y / 0.75) % 2 else None)
    poles = c.rod((0, 0.03, 2.05), (0, 4.9, -0.37), 0.06, WOOD).around(6).turn(y=30)
    sides = [
        collider(0.4, 2, 2).at(1.3).mirrored(),
        collider(2.2, 2, 0.4).at(z=-1.3),
        collider(1.3, 1.6, 1.3).at(y=2.2),
    ]
    return group(cloth,
                 cloth.scale(0.97, 1, 0.97).inside_out(), poles, sides,
                 cushion(1.5, 0.3, 1.4, SUN, 0.6),
                 lamp(12).at(y=1.5), glow(extrude(star(0.25, 0.12), 0.1, "#FFEE9A").at(y=2)),
                 )


def standing_mirror():
    glass = fit.mirror(1.6, 3.6, WHITE, rounded(1.6, 3.6, 0.75)).turn(x=-6).at(y=2.5)
    stand = group(c.rod((1.02, 0.1, 0), (1.02, 2.7, 0), 0.07, GOLD),
                  c.rod((1.02, 0.07, -0.6), (1.02, 0.07, 0.6), 0.07, GOLD),
                  c.rod((1.02, 2.5, 0), (0.8, 2.5, 0), 0.06, GOLD),
                  )
    return group(solid(glass), stand.mirrored())


def doll_house():
    windows = [
        glow(c.patch(0.42, 0.5, "#FFE58A").at(x, y, 0.71))
        for x, y in ((-0.6, 0.6), (0.6, 0.6), (-0.6, 1.5), (0, 1.5), (0.6, 1.5))
    ]
    return solid(
        extrude([(-1.05, 0), (1.05, 0), (1.05, 2), (0, 2.8), (-1.05, 2)], 1.4, PINK, 0.03), windows,
        panel(0.45, 0.85, 0.05, TEAL).at(0, 0.43, 0.7),
        extrude([(-1.3, 1.8), (0, 2.78), (1.3, 1.8), (1.3, 2.02), (0, 3.02), (-1.3, 2.02)], 1.65,
                NAVY, 0.03,
                ),
    )


def guitar():
    body = [
        extrude(oval(radius, radius * 0.85), depth, ORANGE, 0.04).at(y=y)
        for radius, y, depth in ((0.62, 0.53, 0.3), (0.46, 1.2, 0.29))
    ]
    return solid(
        group(body,
              sheet(oval(0.17), INK).at(0, 1, 0.158),
              slat(0.15, 1.5, 0.1, DARK_WOOD).at(0, 1.25, 0.14),
              block(0.26, 0.4, 0.1, ORANGE).at(0, 2.72, 0.13),
              slat(0.4, 0.08, 0.05, DARK_WOOD).at(0, 0.42, 0.16),
              ).turn(x=-12))


def balloons():

    def one(colour, x, y, z):
        skin = lathe([(0.06, -0.08), (0.03, 0), (0.2, 0.14), (0.37, 0.38), (0.47, 0.66),
                      (0.46, 0.88), (0.36, 1.08), (0.2, 1.19), (0, 1.22), ], colour, 16,
                     )
        return group(tube([(0, 0.3, 0), (x * 0.3, y / 2, z * 0.5), (x, y, z)], 0.012, CREAM, 3, 2),
                     solid(skin).at(x, y, z),
                     )

    return group(c.carton(0.9, 0.7, 0.9, MINT, BERRY), one(TOMATO, 0.55, 3.3, 0),
                 one(SUN, -0.45, 3.7, 0.2), one(SKY, 0.05, 4.3, -0.45),
                 )


def mobile():
    stars = [
        group(c.rod((0, -0.8, 0), (0, -drop, 0), 0.012, CREAM, 3),
              glow(extrude(star(0.3, 0.14), 0.1, WHITE, 0.03).gradient(SUN, "#FFF6C8").at(y=-drop)),
              ).at(z=0.95).turn(y=72 * i) for i, drop in enumerate((1.5, 2.1, 1.3, 1.9, 1.7))
    ]
    return group(fit.cord(0.9),
                 c.rod((0, -0.7, 0), (0, -0.8, 0.95), 0.025, GOLD, 4).around(5), stars,
                 solid(glow(c.ball(0.5, WHITE, 14).gradient("#FFF6D0", "#FFD98A"))).at(y=-1.35),
                 lamp(48).at(y=-1.5),
                 )


def toy_blocks():
    return solid(
        block(0.55, 0.55, 0.55, colour, 0.07).turn(y=turn).at(x, y)
        for colour, x, y, turn in ((SUN, -0.32, 0, 5), (TEAL, 0.33, 0, -14), (BERRY, 0, 0.55, 20)))


def shell():
    floor = p.planks(["#F0C898", "#E8BC88", "#F4D2A6"], "#A87858", 1, 6)
    floor = p.with_rug(floor, (-4.4, 2.6), (7, 7), [BERRY, CREAM, SUN],
                       p.printed(p.plain(MINT), p.star, [CREAM, WHITE], 0.26, 0.9), 4, 0.25,
                       )
    floor = p.with_rug(floor, (5.2, 2.6), (7.6, 7), [VIOLET, CREAM],
                       p.printed(p.plain(PINK), p.heart, [CREAM, BERRY], 0.2, 0.8), 0.8,
                       fringe=CREAM,
                       )
    floor = p.with_rug(floor, (-5.4, -4.6), (4.4, 3.4), [SUN, CREAM], p.stripes(CREAM, SKY, 0.6), 2,
                       0.2)
    paper = p.printed(p.plain("#A892E8"), p.star, [CREAM, "#FFDC78", "#C4B4F4"], 0.17, 0.9)
    walls = p.scalloped(1.9, p.stripes("#FFE4EC", "#FFC8DC", 0.7), paper, 1.4)
    mood = Mood((-0.3, -0.62, -0.72), sun=(0.25, 0.4, 0.85), key=(0.54, 0.45, 0.3),
                ambient=(0.72, 0.63, 0.62),
                )
    room = Room((22, 18, 7), mood, floor, walls,
                p.printed(p.plain("#6A66C4"), p.star, [CREAM, SUN], 0.2, 1.7),
                )
    room.trim(WHITE)
    for wall, along in (("north", -3), ("west", -1.6)):
        room.window(
            group(fit.window(4, 3.6, watts=16, tint=(0.55, 0.62, 1)),
                  fit.curtains(4, 4.1, 5.7, SUN)), (4, 3.6), NIGHT, wall, along, 2.05,
        )
    room.hang(art.picture(art.moon, 1.3, 1.3, WHITE), "north", 9.2, 4.6)
    room.hang(art.picture(art.blossom, 1.1, 1.4, GOLD), "north", 1.5, 4.7)
    room.hang(art.picture(art.cat_portrait, 1.5, 1.9, WHITE), "east", 2.8, 4.4)
    room.hang(art.picture(art.mountains, 2.2, 1.5, GOLD), "east", 6, 4.6)
    room.hang(art.picture(art.sailing, 2, 1.5, WHITE), "south", -4.4, 4.5)
    room.hang(fit.door(MINT), "south", -0.4)
    room.hang(fit.bunting(7, PASTELS), "south", -6.6, 6.3)
    room.hang(fit.fairy_lights((-4, 0, 0.15), (4, 0, 0.15), 0.55, 0.11, 1.4), "west", 4.8, 6.5)
    room.hang(fit.fairy_lights((-3, 0, 0.15), (3, 0, 0.15), 0.7, 0.11, 1.4), "east", -5.6, 6.2)
    room.pendant("Mobile", mobile(), -1.6, 1)
    room.overhead(fit.dome_light(), 1.4, -4.6)
    return room


def furnish(room):
    room.stand("Bed", four_poster(), "north", 5.2)
    room.stand("Nightstand", f.cabinet(1.6, 1.7, 1.5, [2], WHITE, [c.table_lamp(BERRY)], face=MINT),
               "north", 1.6,
               )
    room.stand("PhoneStand", f.cabinet(2.2, 1.7, 1.8, [2], WHITE, face=MINT), "north", 9.3)
    room.put(
        "Bench",
        group(f.table(3.8, 1.4, 1.3, WHITE, [c.towel_pile([SUN, PINK]).at(1.2)]),
              c.slippers(BERRY).at(0.6, 0, -0.3),
              ), 5.2, 2.1,
    )
    room.stand(
        "Wardrobe",
        f.cabinet(4, 5.3, 1.9, [1, 1], WHITE,
                  [c.carton(1.4, 0.7, 1.1, PINK, CREAM).at(0.8),
                   c.basket(0.55, 0.6).at(-0.9)], face=MINT,
                  ), "north", -8.7,
    )
    seat = [
        cushion(3.6, 0.25, 1.2, BERRY),
        f.pillow(SUN, 0.8).turn(x=-12, y=-25).at(1.3, 0.25),
        c.cat(CREAM).at(-0.7, 0.28),
    ]
    room.put("WindowSeat", f.cabinet(3.8, 1.1, 1.3, [2, 2], WHITE, seat, face=PINK, lift=0), -3,
             7.85, 180,
             )
    room.stand(
        "Bookcase",
        f.bookcase(3.4, 3, WHITE, 12, PINK, PASTELS,
                   [c.teddy("#F2D8B0", SKY).at(0.8),
                    c.table_lamp(MINT).at(-0.9)],
                   ), "west", 4.2,
    )
    room.put("Tent", tent(), -8.5, -6.3, 48)
    room.put("Beanbag", f.pouffe(1.25, TEAL), -4.2, -3.4)
    room.put("Blocks", toy_blocks(), -6.6, -2.6, 30)
    room.stand("DollHouse", doll_house(), "south", -4.2)
    room.stand(
        "Dresser",
        f.cabinet(
            4.4, 2.2, 1.7, [3, 3], WHITE,
            [c.flowers(SKY, [PINK, SUN]).at(1.7),
             art.photo(art.hills, GOLD).at(-1.7, 0, -0.3)], face=VIOLET,
        ), "east", -1.6,
    )
    room.put("Mirror", standing_mirror(), 9.6, -6.2, -70)
    room.stand("Guitar", guitar(), "east", 2.2)
    room.stand(
        "Desk",
        f.table(5, 1.9, 1.8, WHITE, [
            c.table_lamp(SUN, PINK).at(1.9, 0, -0.2),
            c.pencil_pot(TEAL).at(1, 0, -0.4),
            c.book_pile(2, 3, PASTELS).at(0.5, 0, 0.3),
        ],
                ), "south", 5.6,
    )
    room.stand(
        "DeskShelf",
        fit.shelf(4.4, [c.assortment(3, 9, PASTELS).at(0.6),
                        c.trailing_plant(PINK).at(-1.7)], WHITE), "south", 5.6, 4.5,
    )
    room.put("DeskChair", f.chair(MINT, PINK), 6.8, -6.3, 195)
    room.put("Balloons", balloons(), 4.4, -3.4)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0, 2.5, -5.2)
    room.spot("human", -3, 0, 2.4, 180)
    room.routine((-8.5, 4.2, -90), (-3, 5.9, 0), (-4.4, 2.4, 170), (-8, 5.7, 0), (-8.2, -0.4, -105))
    room.spot_on("container", 4.8, 2.1, 180, below=1.4)
    room.spot_on("wiretap", 9.3, 7.9, -90)
    room.spot_on("cage_1", 10, -1.6, -90)
    room.spot_on("cage_2", 4.2, -7.9, 0)
    room.spot_on_wall("cctv_1", "east", -2.7, 6)
    room.coins((0, 2.5, -2.2), (5.2, 0.42, 5.6), (5.2, 3.6, 5), (-8.4, 1.1, -6.2), (-3, 3.8, 7.8),
               (-0.2, 4.6, 0), (-8, 5.9, 6.4), (5.4, 0.8, -7.9), (9.2, 3.4, 4.6), (-9.8, 3.6, -1.6),
               )
    return room
