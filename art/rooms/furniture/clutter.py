"""Small things that stand on shelves and tables."""

from math import cos, radians, sin
from random import Random

from kit.mesh import join
from kit.palette import (CREAM, DARK_WOOD, GOLD, INK, LEAF, NAVY, ORANGE, PINK, SKY, STEEL, SUN,
                         TEAL, TOMATO, VIOLET, WHITE, WOOD, mix, shade)
from kit.shapes import box, cylinder, ellipsoid, lathe, loft, oval, sheet, torus, tube
from piece import block, collider, cushion, glow, group, lamp, slat, solid, spread

BRIGHTS = [TOMATO, SUN, TEAL, NAVY, CREAM, ORANGE, VIOLET, SKY, LEAF]
CLAY = "#D9744A"
SOIL = "#5A3A2A"


def ball(radius, colour, sides=8):
    return ellipsoid(radius, colour, sides)


def rod(start, end, radius, colour, sides=6):
    return tube([start, end], radius, colour, sides)


def patch(width, height, colour):
    """A flat rectangle that looks along +z."""
    x, y = width / 2, height / 2
    return sheet([(-x, -y), (x, -y), (x, y), (-x, y)], colour)


def book(thickness, height, colour, depth=0.6):
    cover = slat(thickness, height, depth, colour)
    band = patch(thickness, height * 0.09, NAVY if colour in (CREAM, SUN) else CREAM)
    return join([cover] + [band.at(0, height * y, depth / 2 + 0.005) for y in (0.2, 0.78)])


def books(length, seed, colours=BRIGHTS, height=0.85):
    dice, row, x = Random(seed), [], -length / 2
    while x < length / 2 - 0.2:
        thickness = dice.uniform(0.15, 0.27)
        row.append(
            book(thickness - 0.02, height * dice.uniform(0.72, 1),
                 dice.choice(colours)).at(x + thickness / 2, 0, dice.uniform(-0.04, 0.04)))
        x += thickness
    return solid(row)


def book_pile(count, seed, colours=BRIGHTS):
    dice = Random(seed)
    return solid(
        join([
            slat(0.85, 0.16, 0.62, dice.choice(colours)),
            slat(0.87, 0.1, 0.58, CREAM).at(0, 0.03, 0.03),
        ]).turn(y=dice.uniform(-18, 18)).at(y=0.16 * i) for i in range(count))


def cup(radius, height, colour, inside=None, sides=10, foot=0.85):
    rim = [(radius * foot, 0), (radius, height * 0.4), (radius, height), (radius * 0.86, height)]
    shell = lathe(rim + [(radius * 0.82, height * 0.75), (0, height * 0.75)], colour, sides)
    return shell.paint_faces(lambda p: inside
                             if p.xz.length < radius * 0.65 and p.y > 0.01 else None)


def mug(colour):
    handle = torus(0.09, 0.025, colour, 8, 4).turn(x=90).at(0.19, 0.17)
    return cup(0.16, 0.32, colour, SOIL) + handle


def bowl(radius, colour, sides=12):
    profile = [(0.45, 0), (0.82, 0.22), (1, 0.55), (0.92, 0.55), (0.7, 0.25), (0, 0.12)]
    return lathe(profile, colour, sides).scale(radius)


def plate(radius, colour):
    return lathe([(0.6, 0), (1, 0.14), (0.95, 0.17), (0.6, 0.07), (0, 0.07)], colour,
                 12).scale(radius)


def fruit_bowl(colour):
    fruit = [
        ball(0.19, tint).at(0.24 * cos(i * 1.57), 0.33, 0.24 * sin(i * 1.57))
        for i, tint in enumerate([TOMATO, ORANGE, LEAF, ORANGE])
    ]
    banana = tube([(-0.35, 0.62, 0), (0, 0.55, 0.05), (0.35, 0.68, 0)], [0.03, 0.09, 0.03], SUN, 6,
                  2)
    return solid(bowl(0.6, colour), fruit, banana)


def teapot(colour):
    body = lathe([(0.2, 0), (0.36, 0.18), (0.34, 0.4), (0.16, 0.54), (0, 0.57)], colour, 10)
    return solid(body,
                 ball(0.06, SUN, 6).at(y=0.6),
                 tube([(0.3, 0.2, 0), (0.48, 0.3, 0), (0.58, 0.5, 0)], [0.09, 0.06, 0.04], colour),
                 torus(0.16, 0.035, colour, 8, 4).turn(x=90).at(-0.38, 0.3),
                 )


def jar(radius, height, colour, lid=WOOD):
    body = lathe([(radius * 0.9, 0), (radius, height * 0.1), (radius, height * 0.72),
                  (radius * 0.8, height * 0.85), ], colour, 8,
                 )
    label = lathe([(radius + 0.006, height * 0.25), (radius + 0.006, height * 0.55)], CREAM, 8,
                  False)
    return join([body, label, cylinder(radius * 0.88, height * 0.16, lid, 8).at(y=height * 0.84)])


def bottle(height, colour, cap=WHITE):
    body = lathe([(0.18, 0), (0.21, 0.1), (0.2, 0.58), (0.08, 0.76), (0.08, 0.85)], colour, 8)
    return (body + cylinder(0.1, 0.16, cap, 6).at(y=0.84)).scale(height)


def jars(length, seed, colours=BRIGHTS):
    dice = Random(seed)
    return solid(
        (jar(dice.uniform(0.17, 0.23), dice.uniform(0.45, 0.7), dice.choice(colours))
         if dice.random() < 0.55 else bottle(dice.uniform(0.6, 0.85), dice.choice(colours))).at(x)
        for x in spread(round(length / 0.55), length))


def vase(height, colour):
    profile = [(0.16, 0), (0.3, 0.25), (0.28, 0.5), (0.12, 0.8), (0.18, 1), (0.12, 1), (0, 0.8)]
    return lathe(profile, colour, 10).scale(height)


def leaf(length, width, lean, colour, droop=50):
    """Rises from the origin and arches towards +z."""
    rings, y, z = [], 0, 0
    for i, share in enumerate((0.08, 0.16, 0.8, 1, 0.7, 0)):
        angle = radians(lean + droop * (i / 5)**1.5)
        half, keel = width * share / 2, width * share * 0.12
        rings.append([(0, y - keel * sin(angle), z + keel * cos(angle)), (half, y, z),
                      (0, y + keel * 0.2 * sin(angle), z - keel * 0.2 * cos(angle)), (-half, y, z),
                      ])
        y, z = y + cos(angle) * length / 5, z + sin(angle) * length / 5
    return loft(rings, colour).gradient(shade(colour, 0.55), mix(colour, SUN, 0.12))


def flowers(vase_colour, petals, height=0.7):
    heads = [
        group(
            rod((0, 0, 0), (0, 0.7 + 0.08 * i, 0), 0.018, LEAF, 3),
            lathe([(0, 0), (0.13, 0.08), (0.1, 0.24), (0, 0.17)], petals[i % len(petals)],
                  6).at(y=0.68 + 0.08 * i),
        ).turn(x=24 - 4 * i, y=i * 137) for i in range(5)
    ]
    greens = [leaf(0.7, 0.18, 15, LEAF).turn(y=120 * i) for i in range(3)]
    return group(solid(vase(height, vase_colour)), group(heads, greens).at(y=height * 0.7))


def flowerpot(radius, colour):
    profile = [(0.68, 0), (0.92, 1.25), (1.02, 1.27), (1.02, 1.55), (0.86, 1.55), (0.84, 1.38),
               (0, 1.4), ]
    return (lathe(
        profile, colour, 12 if radius > 0.4 else
        8).paint_faces(lambda p: SOIL if p.y > 1 and p.xz.length < 0.7 else None).scale(radius))


def plant(height, pot=CLAY, leaves=9, width=0.24, green="#45B552"):
    radius = height * 0.19
    crown = [
        leaf(height * (0.9 - 0.3 * i / leaves), height * width, 2 + 26 * i / leaves,
             shade(green, 0.8 + 0.2 * (i % 3)), 45 + 50 * i / leaves,
             ).turn(y=137.5 * i) for i in range(leaves)
    ]
    return group(solid(flowerpot(radius, pot)),
                 group(crown).at(y=radius * 1.35), collider(radius, height * 0.8, radius),
                 )


def trailing_plant(pot, length=1.4):
    """Spills over the front edge of a shelf."""
    vines = [
        ellipsoid((0.13, 0.16, 0.05), shade(LEAF, 0.55 + 0.2 * ((i + j) % 3)), 5,
                  2).turn(z=35 * (-1)**j).at(x + 0.07 * (-1)**j, 0.45 - j * 0.19,
                                             min(0.58, 0.3 + j * 0.14))
        for i, x in enumerate((-0.24, 0.02, 0.27)) for j in range(int(length * (5 - i % 2 * 2)))
    ]
    return group(plant(1.1, pot, 6, 0.3), vines)


def cactus(pot):
    arm = tube([(0, 0.55, 0), (0.2, 0.58, 0), (0.24, 0.82, 0)], [0.06, 0.07, 0.05], LEAF)
    return group(flowerpot(0.22, pot),
                 ellipsoid((0.13, 0.42, 0.13), LEAF, 8).at(y=0.6), arm,
                 arm.turn(y=180).at(y=-0.1),
                 ball(0.06, PINK, 6).at(y=1.03),
                 )


def flame(height):
    profile = [(0, 0), (0.26, 0.16), (0.28, 0.38), (0.12, 0.7), (0, 1)]
    return lathe(profile, SUN, 6).gradient("#FFEE8A", "#FF5A1F").scale(height)


def candle(height, colour=CREAM):
    return group(cylinder(0.15, 0.06, GOLD, 8), cylinder(0.08, height, colour, 6),
                 glow(flame(0.2).at(y=height)),
                 )


def lampshade(radius, height, colour, watts, top=0.62):
    outside = lathe([(radius, 0), (radius * (1 + top) / 2 + 0.02, height / 2),
                     (radius * top, height)], colour, 14, False,
                    )
    inside = outside.scale(0.98, 1, 0.98).inside_out().paint("#FFF6D8")
    hem = torus(radius, 0.03, shade(colour, 0.7), 14, 3)
    return solid(
        glow(outside.gradient(mix(colour, "#FFF6C8", 0.6), colour), inside, hem,
             ball(radius * 0.26, WHITE, 6).at(y=height * 0.4),
             ),
        lamp(watts).at(y=height / 2),
    )


def table_lamp(base, colour=SUN):
    return group(solid(vase(0.85, base)), lampshade(0.55, 0.65, colour, 14).at(y=0.85))


def towel_pile(colours):
    return solid(
        cushion(1, 0.2, 0.7, colour, 0.1, 1).at(y=0.2 * i) for i, colour in enumerate(colours))


def carton(width, height, depth, colour="#D9A86A", lid=None):
    top = (block(width + 0.08, height * 0.22, depth + 0.08, lid).at(
        y=height * 0.8) if lid else slat(0.22, height * 0.3, depth + 0.02, "#F2DDB0").at(y=height *
                                                                                         0.71))
    return solid(block(width, height, depth, colour, spacing=1.2), top,
                 patch(width * 0.35, height * 0.22, WHITE).at(0, height * 0.42, depth / 2 + 0.006),
                 )


def basket(radius, height, colour="#DDB070"):
    weave = [(radius * (0.8 + 0.2 * i / 8 + 0.035 * (i % 2)), height * i / 8) for i in range(9)]
    lining = [(radius * 0.92, height), (radius * 0.88, height * 0.7), (0, height * 0.7)]
    return solid(
        lathe(weave + lining, colour,
              12).paint_faces(lambda p: shade(colour, 0.75) if int(p.y / height * 8) % 2 else None))


def duck(colour=SUN):
    return group(
        ellipsoid((0.24, 0.19, 0.32), colour, 10).at(y=0.17),
        ball(0.17, colour, 10).at(0, 0.44, 0.14),
        ellipsoid((0.1, 0.04, 0.11), ORANGE, 6).at(0, 0.41, 0.31),
        ellipsoid((0.09, 0.13, 0.09), colour, 6).at(0, 0.3, -0.27),
        ball(0.028, INK, 5).at(0.085, 0.5, 0.275).mirrored(),
    )


def teddy(fur="#C98A55", bow=TOMATO):
    limbs = join([
        ball(0.13, fur, 6).at(0.25, 1.13),
        ball(0.035, INK, 5).at(0.11, 0.96, 0.27),
        ellipsoid((0.14, 0.14, 0.26), fur, 8).turn(y=25).at(0.25, 0.14, 0.3),
        ellipsoid((0.11, 0.24, 0.11), fur, 6).turn(z=35).at(0.37, 0.46, 0.08),
        ellipsoid((0.1, 0.07, 0.04), bow, 6).at(0.09, 0.64, 0.24),
    ])
    return solid(
        ellipsoid((0.33, 0.38, 0.3), fur, 10).at(y=0.36),
        ball(0.3, fur, 10).at(y=0.9),
        ball((0.13, 0.1, 0.1), CREAM).at(0, 0.84, 0.26),
        ball(0.045, INK, 5).at(0, 0.88, 0.35), limbs.mirrored(),
    )


def cat(fur=ORANGE):
    """Curled up asleep."""
    face = join([
        lathe([(0.11, 0), (0, 0.2)], fur, 5).turn(z=-20).at(0.15, 0.17),
        tube([(0.05, 0.03, 0.245), (0.11, 0, 0.235), (0.17, 0.03, 0.195)], 0.013, INK, 3),
    ])
    head = group(ball((0.28, 0.24, 0.25), fur, 10), face.mirrored(),
                 ball((0.11, 0.07, 0.06), CREAM, 6).at(0, -0.09, 0.21),
                 ball(0.03, PINK, 5).at(0, -0.045, 0.265),
                 )
    tail = tube([(-0.5, 0.12, 0), (-0.5, 0.1, 0.42), (0, 0.1, 0.58)], [0.1, 0.1, 0.07], fur, 6, 3)
    body = ellipsoid((0.42, 0.62, 0.3), fur, 10, 9).paint_faces(lambda p: shade(fur, 0.6) if int(
        (p.y + 1) * 5.5) % 2 and p.z < -0.08 else None)
    return solid(body.turn(x=90).turn(y=90).at(y=0.27), head.turn(z=-12).at(0.38, 0.27, 0.32), tail)


def globe(radius=0.45):

    def land(size, lift, *turn):
        cap = lathe([(lift * sin(a), lift * cos(a)) for a in (size, size / 2, 0)], LEAF, 8, False)
        return cap.turn(*turn)

    blots = [(0.5, 1.015, 55, 0), (0.34, 1.025, 100, 18), (0.45, 1.015, 60, 125),
             (0.4, 1.025, 70, 170), (0.36, 1.015, 115, 110), (0.42, 1.015, 95, 265), ]
    earth = join(
        [ellipsoid(0.99, SKY, 16 if radius > 0.5 else 12), *(land(*blot) for blot in blots)])
    arc = tube([(1.12 * sin(a / 2), -1.12 * cos(a / 2), 0) for a in range(7)], 0.05, GOLD, 4)
    foot = lathe([(0.65, 0), (0.55, 0.12), (0.12, 0.22), (0.1, 0.55)], DARK_WOOD, 10)
    return solid(foot, (earth + arc).turn(z=-18).at(y=1.6)).scale(radius)


def radio(colour):
    return solid(block(1.2, 0.75, 0.5, colour, 0.14, 2),
                 sheet(oval(0.24, sides=12), CREAM).at(0.24, 0.38, 0.256),
                 patch(0.36, 0.14, SUN).at(-0.26, 0.5, 0.256),
                 [ball(0.06, CREAM, 6).at(x, 0.26, 0.25) for x in (-0.36, -0.16)],
                 [box((0.4, 0.025, 0.02), DARK_WOOD).at(0.24, y, 0.26) for y in (0.28, 0.38, 0.48)],
                 rod((-0.4, 0.7, 0), (0.2, 1, 0), 0.015, STEEL, 4),
                 )


def pencil_pot(colour):
    return group(cup(0.17, 0.38, colour, INK, 8), [
        rod((0, 0.1, 0), (0, 0.72, 0.15), 0.025, tint, 4).turn(y=110 * i)
        for i, tint in enumerate([SUN, TOMATO, SKY])
    ],
                 )


def slippers(colour):
    one = ellipsoid((0.2, 0.06, 0.42), CREAM, 8).at(y=0.05) + ball(
        (0.2, 0.16, 0.26), colour).at(0, 0.1, 0.17)
    return group(one.at(-0.25), one.turn(y=16).at(0.27, 0, 0.1))


def assortment(length, seed, colours=BRIGHTS):
    """A shelf's worth of books with an ornament at one end."""
    dice = Random(seed)
    colour, side = dice.choice(colours), (-1)**seed
    ornament = [
        lambda: vase(0.75, colour), lambda: book_pile(3, seed, colours), lambda: globe(0.3),
        lambda: carton(0.8, 0.55, 0.6, colour, CREAM), lambda: cactus(colour).scale(0.8),
    ]
    return group(
        books(length - 1.3, seed, colours).at(side * 0.6),
        ornament[seed % len(ornament)]().at(-side * (length / 2 - 0.6)),
    )
