"""The seven humans."""
import numpy as np

from kit.palette import (CREAM, GOLD, NAVY, ORANGE, PINK, PLUM, SKY, STEEL, SUN, TEAL, TOMATO,
                         WHITE)

from . import fields as F
from . import hair as H
from . import held
from . import wardrobe as W
from .face import EYE_AT, Face
from .figure import Figure, swinging
from .person import Person
from .sculpt import sculpt
from .surface import bead, hoop, join, sheet, strand, turned
from .vectors import X, Y, Z, around, euler, unit, vec

FRONT = F.behind(0, -Z)


def within(half_width):
    return F.behind(X * half_width, X), F.behind(-X * half_width, -X)


def moustache(person, colour, width, droop):
    face = person.face
    path = face.at([0.02, 0.1, 0.19, 0.255], [-0.185, -0.195, -0.2 - droop * 0.6, -0.17 - droop],
                   [0.04, 0.045, 0.035, 0.03])
    half = strand(path, width * vec(0.75, 1, 0.75, 0.2), colour, 6, 7, flat=0.75, up=unit)
    person.wear_on_face(lambda look: half.paired().moved(Y * look.upper_lip * 0.6), shade=1)


def earrings(face, ring):
    return ring.moved(vec(face.width + 0.03, -0.2, 0.03)).paired()


def gus():
    """A round, balding dad in a striped polo shirt and shorts."""
    brown, shorts = "#6B3A22", "#3F6FB8"
    face = Face("#F6B78E", "#4C8FD6", brown, jaw=(0.45, 0.35), nose=(0.1, 0.08, 0.095),
                brow_width=0.04)
    figure = Figure((0.53, 0.4), (0.6, 0.52), (0.53, 0.42), paunch=0.12, arm=0.165, leg=0.225,
                    neck=0.22, taller=0.03)
    person = Person(figure, face)
    horseshoe = F.common(0.08, H.scalp(face, 0.04, nape=-0.28), F.below(0.24), F.behind(Z * 0.2, Z))
    tufts = H.on_scalp(face, [(80, 24), (100, 28), (104, 11), (124, 25), (126, 3), (147, 22),
                              (148, -2), (169, 21), (170, -4)], -0.015)
    fringe = F.blend(0.03, horseshoe, F.both_sides(H.curls(tufts, 0.125)))
    comb_over = [
        strand([(-0.1, 0.51, z), (-0.06, 0.62 + rise, z), (0.08, 0.65 + rise, z),
                (0.19, 0.57 + rise, z)], [0.02, 0.028, 0.008], brown, 4, 8)
        for z, rise in ((0.16, -0.03), (0.05, 0.01), (-0.06, -0.01))
    ]
    person.add_head(fringe)
    person.wear_on_head(H.glossy(H.mass(face, fringe, brown, 720), "#8A5230"))
    person.wear_on_head(*comb_over, weights=swinging(Y * 0.5, 0.5))
    moustache(person, brown, 0.058, 0.03)

    shirt, cloth = W.top(person, TOMATO, 0.42, CREAM, hem=1.74, triangles=760)
    for low, high in ((1.93, 2.03), (2.15, 2.25)):
        cloth = cloth.painted(CREAM, F.above(low), F.below(high))
    person.wear(figure.top_weights, cloth, W.collar(person, shirt, CREAM),
                shirt.ribbon([(0, 2.88), (0, 2.52)], 0.055, CREAM, 5, 0.02),
                *(shirt.button((0, height), 0.026, NAVY, 0.04) for height in (2.7, 2.57)))
    seat = W.Garment(figure.trunk())
    person.wear(figure.leg_weights, W.trousers(person, shorts, 0.94, "#6C9BDD", triangles=420),
                seat.pocket((150, 1.58), (14, 0.09), "#5585CC").paired())
    W.legs(person, 1.08, sock=(0.45, WHITE))
    W.shoes(person, "#3E9E58", CREAM, W.laces(CREAM, [(0.255, 0.15), (0.215, 0.24)]), width=0.19)
    return person


def nora():
    """A tall scholar with a cloud of curls, round glasses and a cardigan."""
    dark, mustard, skirt = "#38202A", "#F7B32B", "#1F9C98"
    face = Face("#A9673F", "#7A4420", dark, lips="#A8303F", width=0.46, jaw=(0.35, 0.34),
                nose=(0.062, 0.048, 0.055), brow_width=0.02, lashes=True, blush=0.22)
    figure = Figure((0.37, 0.26), (0.29, 0.23), (0.39, 0.3), bust=0.04, arm=0.11, leg=0.175,
                    neck=0.115, taller=0.06)
    person = Person(figure, face)
    puff = vec(0, 0.33, -0.24)
    cloud = F.blend(0.03, F.ball(puff, (0.53, 0.38, 0.42)),
                    H.curls(puff + H.scatter(34) * (0.47, 0.32, 0.36), 0.16))
    cap = H.scalp(face, 0.04, forehead=0.38)
    person.add_head(cap)
    person.wear_on_head(
        H.glossy(H.mass(face, F.blend(0.02, cap, cloud), dark, 1050, symmetric=False), "#573240"),
        H.lock(face, [(-92, 8), (-62, 38), (0, 54), (62, 38), (92, 8)], [0.04, 0.07, 0.04], TOMATO,
               0.06, 11), earrings(face, hoop(-Y * 0.04, (1, 0, 0.8), 0.065, 0.014, GOLD, 8, 3)))
    lens = face.at(*EYE_AT, 0.07)[0] + X * 0.005
    frame = hoop(lens, (0.25, 0, 1), 0.17, 0.016, "#E8453C", 16, 4)
    temple = strand([lens + (0.165, 0.02, -0.04), (0.48, 0.06, 0.15), (0.49, 0.05, -0.02)], 0.013,
                    "#E8453C", 3)
    bridge = strand(
        lens * (0, 1, 1) + vec((-0.06, 0.02, 0.04), (0, 0.04, 0.05), (0.06, 0.02, 0.04)), 0.014,
        "#E8453C", 3)
    person.wear_on_head((frame + temple).paired(), bridge, shade=0)

    dress, cloth = W.top(person, mustard, 0.85, "#D98E14", hem=0.95, skirt=0.58, triangles=920)
    cloth = cloth.painted(skirt, F.below(1.86)).painted(CREAM, F.below(1.12), F.above(1.05))
    cloth = cloth.painted(WHITE, F.behind(Y * 2.3, (1, -0.33, 0)),
                          F.behind(Y * 2.3, (-1, -0.33, 0)), FRONT)
    edge = dress.ribbon([(70, 2.92), (26, 2.68), (2, 2.3)], 0.035, "#D98E14", 6, 0.005)
    person.wear(figure.skirt_weights, W.hemmed(cloth, 0.95), edge.paired(),
                W.collar(person, dress, WHITE), dress.band(1.87, 0.06, "#D98E14"),
                *(dress.button((0, height), 0.032, PLUM) for height in (2.27, 2.13, 1.99)))
    W.legs(person, 1.2)
    W.shoes(person, "#C9352F", PLUM, bead((0, 0.185, 0.27), (0.07, 0.03, 0.05), GOLD, 6),
            width=0.135, toe=0.12, collar=0.22)
    return person


def pearl():
    """A plump granny in a pink bathrobe, a towel turban and bunny slippers."""
    towel, silver = "#7FE0D0", "#E4E0EE"
    face = Face("#FBD0B8", "#3FA58C", "#A79FB8", lips="#E0587A", jaw=(0.43, 0.32),
                nose=(0.068, 0.06, 0.075), brow_width=0.022, lashes=True, blush=0.55)
    figure = Figure((0.46, 0.35), (0.48, 0.4), (0.55, 0.44), paunch=0.04, bust=0.07, arm=0.135,
                    leg=0.2, neck=0.16, taller=-0.16)
    person = Person(figure, face)
    person.pastime = "Brush_teeth"
    person.always_holds = ("Toothbrush", held.toothbrush())
    wrap = F.blend(0.15, H.scalp(face, 0.07, forehead=0.4, nape=-0.22),
                   F.ball((0, 0.47, -0.12), (0.47, 0.33, 0.48)))
    ringlets = F.both_sides(
        H.curls(
            H.on_scalp(face, [(66, 22), (76, 8), (112, -18), (130, -29), (152, -33), (172, -34)],
                       0.01), 0.085))
    person.add_head(wrap)
    folds = [
        H.lock(face, [(side * 175, -12), (side * 105, 16), (side * 50, 34), (-side * 12, 54)],
               [0.09, 0.13, 0.13, 0.08], colour, lift, 13)
        for side, colour, lift in ((1, towel, 0.07), (-1, "#A6F0E2", 0.09))
    ]
    twist = strand([(0, 0.44, 0.4), (0.02, 0.7, 0.22), (0.03, 0.8, -0.15), (0, 0.62, -0.55),
                    (0, 0.2, -0.7)], [0.08, 0.17, 0.22, 0.18, 0.07], "#A6F0E2", 8, 12, flat=0.5,
                   up=unit)
    person.wear_on_head(H.mass(face, wrap, towel, 320), H.mass(face, ringlets, silver, 440), *folds,
                        twist, earrings(face, bead(0, 0.042, WHITE, 6)))
    W.bathrobe(person, "#FF8FB8", "#FFF0F4", 0.66)
    W.shoes(person, WHITE, PINK, W.bunny(), width=0.18, toe=0.19, collar=0.22)
    return person


def rosa():
    """A sturdy cook in a toque, a neckerchief and an apron."""
    black, green = "#33202C", "#3FAE5A"
    face = Face("#DE9B68", "#6A3A1C", black, lips="#D22F3C", width=0.5, jaw=(0.45, 0.33),
                nose=(0.07, 0.056, 0.07), brow_width=0.026, lashes=True, blush=0.45)
    figure = Figure((0.49, 0.36), (0.47, 0.39), (0.6, 0.47), paunch=0.03, bust=0.09, arm=0.165,
                    leg=0.235, neck=0.18, taller=-0.14)
    person = Person(figure, face)
    cap = H.scalp(face, 0.05, forehead=0.42)
    person.add_head(cap)
    wave = H.lock(face, [(3, 52), (36, 40), (66, 24), (84, 10)], [0.05, 0.11, 0.1, 0.05], black,
                  0.04)
    bun = bead((0, -0.14, -0.6), (0.23, 0.21, 0.19), black)
    crown = F.blend(
        0.04, F.ball(Y * 0.36, (0.36, 0.17, 0.36)),
        H.curls(H.toward([(a + 30, 0) for a in range(0, 360, 60)]) * 0.27 + Y * 0.31, 0.17))
    toque = sculpt(crown, WHITE, 300, symmetric=True, evenness=0.001) + turned([(0.36, -0.06),
                                                                                (0.39, -0.04),
                                                                                (0.37, 0.08),
                                                                                (0.36, 0.22)],
                                                                               "#F1ECF4", 14)
    person.wear_on_head(H.mass(face, cap, black, 190), wave.paired(), bun,
                        toque.moved(vec(0.03, 0.46, -0.07), euler(-10, 0, -7)),
                        earrings(face, hoop(-Y * 0.05, (1, 0, 0.8), 0.075, 0.016, GOLD, 8, 3)))

    dress, cloth = W.top(person, green, 0.46, CREAM, hem=0.9, skirt=0.72, triangles=800)
    cloth = cloth.painted(CREAM, FRONT, F.below(2.0), F.above(1.06), *within(0.46), lift=0.018)
    cloth = cloth.painted(CREAM, FRONT, F.above(2.001), F.below(2.6), *within(0.26), lift=0.018)
    strap = dress.ribbon([(30, 2.58), (55, 2.86), (125, 2.88), (152, 2.5), (170, 2.05)], 0.045,
                         CREAM, 7)
    person.wear(figure.skirt_weights, W.hemmed(cloth, 0.9), strap.paired(),
                dress.band(2.0, 0.055, TOMATO, lift=0.02, steps=16),
                dress.bow((180, 2.0), 0.2, TOMATO), dress.pocket((0, 1.52), (22, 0.15), TOMATO,
                                                                 0.05),
                W.neckline(person, TOMATO, 0.055),
                dress.ribbon([(0, 2.87), (0, 2.66)], [0.13, 0.01], TOMATO, 3, 0.025, 0.2))
    W.legs(person, 1.1)
    W.shoes(person, "#8A4B2A", "#E8C48E", width=0.17, toe=0.16, collar=0.24)
    return person


def otto():
    """A barrel-chested shower baritone with a white beard, a spotted cap and duck slippers."""
    white, cap_colour = "#DAD5E0", SUN
    face = Face("#8A5236", "#4A2A16", white, lips="#8A4038", width=0.48, jaw=(0.42, 0.34),
                nose=(0.105, 0.07, 0.08), brow_width=0.042, blush=0.16)
    chin = F.ball((0, -0.34, 0.13), (0.4, 0.33, 0.39))
    whiskers = F.both_sides(
        H.curls([(0.43, -0.1, 0.12), (0.41, -0.26, 0.16), (0.33, -0.43, 0.22), (0.2, -0.55, 0.27),
                 (0, -0.61, 0.3)], 0.115))
    face.beard = F.carve(0.05, F.blend(0.05, chin, whiskers),
                         F.limb([(-0.2, 0.02, 0.42), (0.2, 0.02, 0.42)], 0.215))
    figure = Figure((0.62, 0.46), (0.6, 0.5), (0.52, 0.42), paunch=0.08, arm=0.175, leg=0.225,
                    neck=0.22, taller=0.03)
    person = Person(figure, face)
    person.pastime = "Sing"
    person.always_holds = ("BathBrush", held.bath_brush())
    tilt, seat = euler(-20), vec(0, 0.2, -0.04)
    dome = F.placed(F.ball(Y * 0.21, (0.57, 0.3, 0.58)), seat, tilt)
    cos, sin = around(48)
    flutter = 0.028 * np.sin(np.arange(48) * np.pi / 2)
    frill = sheet([
        np.column_stack([sin * r, y + flutter * f, cos * r])
        for r, y, f in ((0.42, 0.0, 0), (0.6, -0.01, 1), (0.46, 0.09, 0))
    ], WHITE, wrap=True)
    nape = F.common(0.04, H.scalp(face, 0.04), F.below(0.2), F.behind(Z * 0.1, Z))
    person.add_head(F.blend(0, dome, nape, face.beard))
    spots = [d * (0.57, 0.3, 0.58) + Y * 0.21 for d in H.scatter(26) if d[1] > -0.1]
    person.wear_on_head(H.mass(face, dome, cap_colour, 300), H.mass(face, nape, white, 140),
                        frill.moved(seat, tilt),
                        W.dots(dome, spots @ tilt.T + seat, 0.065, TOMATO, 0.004))
    beard = H.mass(face, face.beard, white, 460)
    person.wear_on_face(lambda look: beard, shade=1)
    moustache(person, WHITE, 0.056, 0.012)
    W.bathrobe(person, "#3474D8", "#DCEEFF", 0.64)
    W.shoes(person, SUN, ORANGE, W.duck(), width=0.2, toe=0.2, collar=0.23)
    return person


def mimi():
    """A small night owl in spotted pyjamas, with bunches and a sleep mask."""
    ink, lilac = "#2C2450", "#B08CF2"
    face = Face("#FAD3AE", "#5A3424", ink, lips="#F0707E", width=0.5, jaw=(0.39, 0.3),
                nose=(0.045, 0.038, 0.045), eye=(0.13, 0.15), brow_width=0.018, lashes=True,
                blush=0.5)
    figure = Figure((0.36, 0.26), (0.33, 0.26), (0.39, 0.29), bust=0.02, arm=0.11, leg=0.175,
                    neck=0.115, taller=-0.1)
    person = Person(figure, face)
    cap = H.scalp(face, 0.055, forehead=0.38)
    person.add_head(cap)
    fringe = [
        H.lock(face, [(yaw * 0.8, 62), (yaw, 46), (yaw * 1.08, low)], [0.08, 0.105, 0.035], ink,
               [0.04, 0.05, 0.03], 5)
        for yaw, low in ((-44, 29), (-21, 34), (0, 30), (21, 34), (44, 29))
    ]
    side = H.lock(face, [(64, 42), (70, 8), (66, -26)], [0.08, 0.085, 0.02], ink, 0.045, 5)
    person.wear_on_head(
        H.glossy(join([H.mass(face, cap, ink, 380), *fringe,
                       side.paired()]), "#4A3F86"))
    bunch = strand([(0.42, 0.3, -0.22),
                    (0.66, 0.36, -0.26), (0.8, 0.1, -0.27), (0.74, -0.22, -0.25),
                    (0.82, -0.42, -0.23)], [0.07, 0.125, 0.175, 0.12, 0.02], ink, 9, 15, up=Z)
    tie = hoop(vec(0.52, 0.35, -0.24), (1, 0.4, -0.1), 0.115, 0.04, SUN, 9, 4)
    person.wear_on_head((H.glossy(bunch, "#4A3F86") + tie).paired(),
                        weights=swinging(Y * 0.3, (2.5, 0.8, 2.5)))
    mask = H.lock(face, [(-62, 46), (-34, 55), (0, 60), (34, 55), (62, 46)],
                  [0.07, 0.15, 0.1, 0.15, 0.07], PINK, 0.115, 9, 0.25)
    asleep = strand(H.on_scalp(face, [(16, 58), (28, 52), (45, 53)], 0.155), 0.013, PLUM, 3, 5)
    person.wear_on_head(mask, asleep.paired())

    shirt, cloth = W.top(person, lilac, 0.86, WHITE, hem=1.6, triangles=700, bulk=0.04, flare=0.01)
    places = [(yaw + 36 * (row % 2) + 18, height)
              for row, height in enumerate((1.8, 2.05, 2.3, 2.55)) for yaw in range(0, 360, 72)]
    places = [(yaw, height) for yaw, height in places if height < 2.4 or abs(yaw % 180 - 90) > 30]
    person.wear(figure.top_weights, cloth, W.collar(person, shirt, WHITE),
                shirt.band(1.62, 0.035, WHITE, steps=14),
                W.dots(shirt.shape, shirt.at(places), 0.05, "#FFE88A", 0.006),
                *(shirt.button((0, height), 0.035, WHITE) for height in (2.6, 2.36, 2.12, 1.88)))
    person.wear(figure.leg_weights,
                W.trousers(person, "#8C66DC", 0.72, WHITE, waist=1.7, triangles=380))
    W.legs(person, 0.8)
    W.shoes(person, PINK, WHITE, W.pompom(), width=0.155, toe=0.16, collar=0.22)
    return person


def max_():
    """A freckled mechanic in overalls and work boots, with goggles and a ponytail."""
    ginger, canvas, leather = "#E2601F", "#1F7F8C", "#8A5228"
    face = Face("#F8C2A0", "#3E9E4A", "#B04616", lips="#D9625A", width=0.47, jaw=(0.38, 0.34),
                nose=(0.055, 0.047, 0.066), eye=(0.122, 0.136), brow_width=0.027, lashes=True,
                blush=0.35)
    figure = Figure((0.46, 0.3), (0.35, 0.27), (0.44, 0.33), bust=0.04, arm=0.145, leg=0.205,
                    neck=0.14, taller=0.08)
    person = Person(figure, face)
    cap = H.scalp(face, 0.05, forehead=0.39)
    person.add_head(cap)
    sweep = [
        H.lock(face, [(24, 52), (-12, 43), (-48, 31), (-70, 4)], [0.05, 0.1, 0.09, 0.02], ginger,
               0.05, 7),
        H.lock(face, [(26, 52), (54, 35), (70, 6)], [0.05, 0.085, 0.02], ginger, 0.05, 5)
    ]
    tail = strand([(0, 0.3, -0.42), (0, 0.48, -0.68), (0, 0.26, -0.9), (0, -0.15, -0.8),
                   (0, -0.5, -0.86)], [0.08, 0.12, 0.18, 0.14, 0.02], ginger, 9, 15, up=X)
    person.wear_on_head(H.glossy(join([H.mass(face, cap, ginger, 300), *sweep]), "#F58A3A"),
                        hoop(vec(0, 0.39, -0.51), (0, 0.7, -0.7), 0.115, 0.04, TEAL, 7, 4))
    person.wear_on_head(H.glossy(tail, "#F58A3A"), weights=swinging(vec(0, 0.35, -0.45), 0.8))
    cup = turned([(0.14, -0.06), (0.135, 0.06), (0.1, 0.065), (0.098, 0.05), (0, 0.07)],
                 [GOLD, SUN, GOLD, SKY, "#D8F6FF"], 10)
    strap = H.lock(face, [(50, 56), (92, 30), (128, 4), (180, -8)], 0.05, PLUM, 0.055, 6, 0.35)
    person.wear_on_head((cup.moved(H.on_scalp(face,
                                              (28, 58), 0.1)[0], euler(40, 24)) + strap).paired())
    freckles = W.dots(face.skull(), face.at([0.2, 0.27, 0.33, 0.26], [-0.15, -0.135, -0.15, -0.19]),
                      0.012, "#C9703F", 0.002, 4)
    person.wear_on_face(lambda look: freckles.paired())

    shirt, cloth = W.top(person, "#F6F1EA", 0.34, ORANGE, hem=1.8, triangles=620, bulk=0.02)
    cloth = cloth.painted(canvas, F.below(2.08), lift=0.015)
    cloth = cloth.painted(canvas, F.above(2.081), F.below(2.54), *within(0.24), lift=0.015)
    brace = shirt.ribbon([(30, 2.52), (42, 2.76), (90, 2.92), (140, 2.78), (152, 2.52)], 0.05,
                         canvas, 8)
    person.wear(figure.top_weights, cloth, (brace + shirt.button(
        (29, 2.5), 0.04, GOLD, 0.04)).paired(), W.neckline(person, ORANGE, 0.04),
                shirt.pocket((0, 2.3), (22, 0.1), "#3AA3AE", 0.045),
                shirt.band(1.82, 0.065, leather, lift=0.02, steps=14),
                shirt.button((0, 1.82), 0.07, STEEL, 0.06),
                shirt.pocket((58, 1.66), (18, 0.14), leather, 0.08),
                shirt.ribbon([(-150, 1.76), (-152, 1.45)], [0.05, 0.1], TOMATO, 3))
    person.wear(figure.leg_weights, W.trousers(person, canvas, 0.42, "#7CCFD2", triangles=460))
    shaft = turned([(0.135, 0.2), (0.13, 0.46)], leather, 8)
    W.shoes(person, leather, PLUM, shaft + W.laces(SUN, [(0.275, 0.16), (0.24, 0.24)]), width=0.18,
            toe=0.18, collar=0.3)
    return person


PEOPLE = {
    "gus": gus,
    "nora": nora,
    "pearl": pearl,
    "rosa": rosa,
    "otto": otto,
    "mimi": mimi,
    "max": max_
}
