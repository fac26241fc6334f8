"""Level 7: a brick garage with a little red car up on the ramps."""

import patterns as p
from baking import Mood
from furniture import clutter as c
from furniture import fittings as fit
from furniture import garage as g
from furniture import pictures as art
from furniture import pieces as f
from furniture.outdoors import SUNSET
from kit.palette import (CREAM, GOLD, LEAF, NAVY, ORANGE, SKY, SLATE, STEEL, SUN, TEAL, TOMATO,
                         WHITE, WOOD)
from kit.shapes import torus, tube
from piece import collider, group, slat, solid
from room import Room

PETROL = "#2E9AA8"
CAR = (4.6, 2.8)


def hazard_stripes(u, v):
    return p.stripes(SUN, "#4A4660", 0.8)(u + v, v)


def workbench():
    top = [
        g.vice().at(2.6, 0, 0.6),
        g.toolbox(TOMATO).at(-2.2, 0, -0.2),
        c.jars(1.6, 4).at(1.3, 0, -0.6),
        c.mug(SUN).at(-1, 0, 0.5),
        slat(1.8, 0.12, 0.45, CREAM).turn(y=12).at(0.4, 0, 0.4),
    ]
    under = [
        solid(slat(6, 0.1, 1.6, WOOD, 0.6).at(y=-0.1)),
        g.tins([SKY, SUN, LEAF]).at(1.6),
        c.carton(1.3, 0.8, 1.1).at(-1.8),
    ]
    return group(f.table(6.6, 2.1, 2.1, "#E8B470", top, PETROL), group(under).at(y=0.55))


def shell():
    concrete = p.tiles(["#C8C0BC", "#C0B8B8", "#CEC6BE"], "#98909A", 3.67, 3.6)
    floor = p.with_stains(concrete, "#6A6078", [(0.6, -2, 0.5), (1.4, -2.7, 0.2), (-6, -2.6, 0.3)])
    bay = p.with_rug(hazard_stripes, CAR, (4.9, 8.1), [],
                     p.with_stains(p.plain("#8CA8B8", 0.15), "#4A4660", [(0, 0.8, 0.7)]), 0.1,
                     )
    floor = p.with_rug(floor, CAR, (5.7, 8.9), [], lambda u, v: bay(u + CAR[0], v + CAR[1]), 0.1)
    floor = p.with_rug(floor, (-5, 4.4), (8, 3.4), [NAVY],
                       p.tiles([CREAM, PETROL], NAVY, 0.7, chequer=True, gap=0.005), band=0.2,
                       )
    floor = p.with_rug(floor, (-6, -5.2), (5, 3.4), [TOMATO, CREAM, ORANGE, SUN, CREAM, PETROL],
                       radius=2, band=0.27,
                       )
    bricks = p.tiles(["#E0845A", "#D4744E", "#E89468", "#DA7C58"], "#F2DCC0", 1.1, 0.46, 0.5,
                     gap=0.03)
    painted = p.tiles([PETROL, "#34A4B0"], "#2A8490", 1.1, 0.46, 0.5)
    walls = p.split(1.84, painted, p.split(2.3, p.tiles([CREAM], "#E0CCA8", 1.1, 0.46, 0.5),
                                           bricks))
    room = Room((22, 18, 7), Mood((-0.45, -0.52, -0.72), sun=(1.9, 1.15, 0.5)), floor, walls,
                p.turned(p.planks(["#F2D8A8", "#E8C894"], "#A88058", 1, 9)),
                )
    room.trim(SLATE)
    fit.beams(room, 4, PETROL)
    for wall, along, width in (("north", 0.2, 4.4), ("north", 6.6, 4.4), ("west", -0.8, 3)):
        room.window(fit.window(width, 2.8, CREAM, (round(width / 1.1), 2), 20, (1, 0.8, 0.55)),
                    (width, 2.8), SUNSET, wall, along, 2.8,
                    )
    room.hang(g.pegboard(6.2), "north", -6.4, 4)
    room.hang(fit.bunting(6.6, [WHITE, NAVY], 0.4), "north", -6.4, 6.4)
    room.hang(g.roller_door(6.6, SUN), "south", 4.2)
    room.hang(fit.door(TOMATO, CREAM), "south", -1.8)
    room.hang(art.picture(art.racer, 2.8, 1.9, CREAM), "south", -8.2, 4.4)
    room.hang(g.dartboard(), "south", 9.4, 4.2)
    room.hang(fit.dial(0.6, SUN), "north", 3.4, 5.2)
    room.hang(g.bicycle(LEAF), "east", -4.6, 4.3)
    room.hang(
        fit.hooks([
            fit.coat(NAVY, 2.4),
            group(
                torus(0.5, 0.07, LEAF, 14, 4).turn(x=90).at(0.04 * i, -0.45 - 0.07 * i, 0.08 +
                                                            0.08 * i) for i in range(3)),
        ], spacing=1.3,
                  ), "west", -7.2, 4.6,
    )
    room.hang(art.picture(art.mountains, 1.6, 1.2, SUN), "east", -0.6, 4.4)
    # The pipe stands out of the wall by more than the mosquito is wide: without colliders the
    # mosquito, and the camera behind it, would fly into it in the corner where it comes down.
    pipe = tube([(-8.9, 0, 0.2), (8.4, 0, 0.2), (8.6, -0.2, 0.2), (8.6, -6.4, 0.2)], 0.1, GOLD)
    room.hang(group(pipe, collider(17.5, 0.2, 0.2).at(-0.25, -0.1, 0.2),
                    collider(0.2, 6.5, 0.2).at(8.6, -6.4, 0.2)), "east", 0, 6.4)
    for number, (x, z) in enumerate([(-5, 4.4), (4.6, 0), (-4.4, -4.4)], 1):
        room.pendant(f"StripLight_{number}", g.strip_light(), x, z)
    return room


def furnish(room):
    room.put("Car", g.car(TOMATO), *CAR, 180, 1.1)
    room.put("Ramps", g.ramps(1.1), *CAR)
    room.stand("Workbench", workbench(), "north", -6.4)
    room.stand(
        "ToolChest",
        f.cabinet(2.6, 2.3, 1.4, [5], TOMATO,
                  [c.radio(SUN).at(0.4, 0, 0.25),
                   c.cactus(SKY).at(-0.8, 0, 0.3)], top=SLATE, knob=STEEL,
                  ), "north", -1.3,
    )
    room.stand(
        "Manuals",
        g.rack(
            3.8,
            [[c.carton(1.4, 1, 1.2).at(0.9), g.toolbox(SKY).at(-0.9)],
             g.tins([TOMATO, CREAM, NAVY, ORANGE]),
             c.assortment(3.5, 3).at(z=0.2),
             [c.carton(1.2, 0.8, 1.1, CREAM, TEAL).at(-0.9),
              c.trailing_plant(SUN).at(1, 0, 0.4), ], ], ORANGE,
        ), "west", 3.8,
    )
    room.stand(
        "Rack",
        g.rack(5, [[g.tins([SUN, LEAF]).at(1.4),
                    c.carton(1.6, 1, 1.2).at(-1.2)],
                   [c.jars(1.1, 6).at(1.8), g.toolbox(TEAL).at(-1.7)], ], NAVY, 1.7, 1.6,
               ), "east", 3.4,
    )
    room.put("Tyres", g.tyre_stack(4), 9.6, 7.7)
    room.put("SpareTyres", group(g.tyre_stack(2), c.plant(2, STEEL, 8).at(y=0.5)), 2.2, 8)
    room.put("Drum", g.drum(SKY), 9.8, -3.4)
    room.put("OilDrum", group(g.drum(TOMATO), g.paint_tin(SUN).at(y=2)), 9.8, -7.8)
    room.put("Crate", g.crate(1.8), 7.2, -6.6)
    room.put("Crates", group(g.crate(1.5),
                             c.carton(1.1, 0.8, 1).turn(y=25).at(y=1.5)), -6.6, -1.2, 20)
    room.put(
        "Trolley",
        g.rack(1.9, [
            g.tins([TEAL, ORANGE]),
            [g.toolbox(NAVY), g.spanner(0.7).turn(x=90, y=80).at(0.2, 0.03, 0.45)],
        ], TOMATO, 1.3, 1.2,
               ), -3.6, -0.6, -15,
    )
    room.stand(
        "Desk",
        f.table(4.8, 2, 1.8, CREAM, [
            c.table_lamp(PETROL).at(-1.8, 0, -0.3),
            c.mug(TOMATO).at(1.3, 0, 0.4),
            c.book_pile(3, 8).at(1.8, 0, -0.3),
        ], SLATE,
                ), "south", -7.6,
    )
    room.put("Stool", f.stool(1.2, ORANGE, SLATE), -8.8, -5.9)
    room.put("Bin", f.bin_(LEAF, 1.3), -4.2, -8.1)
    for number, (x, z) in enumerate([(2.4, -2.4), (5.4, -2.9)], 1):
        room.put(f"Cone_{number}", g.traffic_cone(), x, z, 25 * number)


def layout():
    room = shell()
    furnish(room)
    room.spot("player", 0, 2.5, -5.4)
    room.spot("human", -2.4, 0, 2.8, 180)
    room.routine((-6.4, 5.7, 0), (-8.2, 3.8, -90), (0.2, 5.9, 0), (1.1, 2.8, 90), (-4, 2.4, 180))
    room.spot_on("container", 9.8, -3.4, -90)
    room.spot_on("cage_1", 10.05, 3.4, -90)
    room.spot_on("computer", -7.6, -7.9, 0)
    room.spot_on("fan", 7.2, -6.6, 0)
    room.spot_on_wall("fuse_box", "west", -4.2, 3.3)
    room.spot_on_wall("cctv_1", "east", 3.4, 6)
    room.spot_on_wall("cctv_2", "west", -0.8, 6)
    room.coins((0, 2.5, -2.6), (4.6, 0.7, 2.8), (4.6, 5.1, 3.2), (9.6, 3, 7.6), (-6.4, 1.2, 7.9),
               (-6.6, 3.2, -1.2), (6.6, 4.2, 8), (-9.9, 4.2, -0.8), (-7.2, 0.8, -7.8),
               (9.4, 5.4, -1.6),
               )
    return room
