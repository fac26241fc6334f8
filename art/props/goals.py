"""The props that missions send the mosquito to."""

from math import cos, sin, tau

from common import landing_pad, marker, padlock, solid, two_faced
from kit import scene
from kit.materials import material
from kit.mesh import join
from kit.palette import (BLOOD, CREAM, DARK_WOOD, GOLD, INK, PLUM, SKY, SLATE, STEEL, SUN, TEAL,
                         TOMATO, VIOLET, WHITE, WOOD, faded)
from kit.rig import Rig, keyed
from kit.shapes import (box, cylinder, dome, drop, ellipsoid, extrude, lathe, oval, rounded, sheet,
                        star, text, torus, tube)
from recorder import recorder as recorder_mesh


def container():
    radius = 0.36

    def on_glass(mesh, lift):
        return mesh.warp(lambda p: ((radius + lift) * sin(p.x / radius), p.y,
                                    (radius + lift) * cos(p.x / radius)))

    wall = [(0.3, 0.03), (radius, 0.1), (radius, 0.62), (0.33, 0.7), (0.27, 0.76), (0.27, 0.82)]
    glass = lathe(wall, lambda p: faded("#CDEFFF", 0.1 if 0.09 < p.y < 0.65 else 0.45), 20, False)
    gleam = on_glass(sheet(rounded(0.05, 0.42, 0.024), faded(WHITE, 0.75)).at(0.3, 0.38), 0.006)
    # The far wall is drawn too, so that the empty jar does not vanish against a bright room.
    scene.node("Glass",
               glass.inside_out().paint(faded("#9ADCFF", 0.4)) + glass + gleam.around(2),
               material("Unlit_glass", blend=True))
    scene.node("Blood", lathe([(0.29, 0), (0.335, 0.05), (0.335, 0.56), (0.295, 0.64)], BLOOD, 20),
               "Fill", at=(0, 0.06, 0))

    def gingham(p):
        column = int((p.xz.angle_signed((1, 0)) + tau) / tau * 20)
        return TOMATO if (column + (0.79 < p.y < 0.86)) % 2 else CREAM

    cloth = lathe([(0.35, 0.72), (0.3, 0.79), (0.3, 0.86), (0.26, 0.9), (0.22, 0.86), (0.22, 0.78)],
                  WHITE, 20, caps=False).paint_faces(gingham)
    label = (extrude(oval(0.125), 0.02, CREAM) + sheet(drop(0.052), BLOOD).at(0, -0.025, 0.012)).at(
        0, 0.4, radius + 0.004)
    ticks = join(
        on_glass(
            sheet(rounded(0.09 if i %
                          2 else 0.05, 0.016, 0.007, 1), WHITE).at(-0.27, 0.17 + 0.11 * i), 0.008)
        for i in range(5))
    scene.node(
        "Trim", cloth + torus(0.305, 0.018, SUN, 20, 4).at(y=0.79) + (label + ticks).around(2) +
        cylinder(0.35, 0.06, "#A9DDF5", 20, bevel=0.02))
    scene.node("spot_action", at=(0, 1.06, 0))


def coin():
    disc = lathe([(0.125, -0.014), (0.138, -0.03), (0.165, -0.03), (0.177, -0.012), (0.177, 0.012),
                  (0.165, 0.03), (0.138, 0.03), (0.125, 0.014)], SUN, 20)
    disc = disc.paint_faces(lambda p: GOLD if p.xz.length < 0.135 else None).turn(x=90)
    scene.node("Coin", disc + extrude(star(0.105, 0.052), 0.062, "#FFE98A", 0.012))


def cage():
    radius, floor, lintel = 0.46, 0.1, 0.62

    def rim(degrees, y):
        return radius * sin(degrees / 360 * tau), y, radius * cos(degrees / 360 * tau)

    arch = [(0, lintel, radius), (0, 0.79, 0.4), (0, 0.92, 0.24), (0, 0.98, 0)]
    bars = join(
        tube(([] if i in (0, 1, 13) else [(0, floor, radius)]) +
             arch, 0.013, SUN, 4).turn(y=360 * i / 14) for i in range(14))
    base = (lathe([(0.52, 0), (0.54, 0.04), (0.49, 0.09), (0.49, 0.14), (0.44, 0.14),
                   (0.43, floor)], TEAL, 14).banded(
                       (0.091, GOLD)).paint_faces(lambda p: CREAM if p.xz.length < 0.1 else None))
    top = (dome(
        (0.13, 0.07, 0.13), TEAL, 8, 2) + torus(0.055, 0.015, GOLD, 8, 4).turn(x=90).at(y=0.11))
    scene.node("Cage",
               base + bars + torus(radius, 0.022, GOLD, 14, 4).at(y=lintel) + top.at(y=0.95))

    edge = 47
    rails = join(
        tube([rim(edge * i / 2, y) for i in range(-2, 3)], 0.018, TOMATO, 4)
        for y in (0.17, lintel - 0.05))
    slats = join(
        tube([rim(edge * i / 2, y)
              for y in (0.16, lintel -
                        0.04)], 0.018 if abs(i) == 2 else 0.012, TOMATO if abs(i) == 2 else SUN, 4)
        for i in range(-2, 3))
    lock = padlock(STEEL, INK).scale(0.15).at(0, 0.33, radius + 0.04).turn(y=8 - edge)
    rig = Rig({"Hinge": (None, rim(edge, 0))})
    rig.attach(scene.node("Door", rails + slats + lock), "Hinge")
    swing = {0: 0, 0.08: 6, 0.16: 0, 0.5: 135, 0.7: 108, 0.85: 122, 1: 118}
    rig.clip("Open", 1, keyed({time: {"Hinge": (0, angle, 0)} for time, angle in swing.items()}))

    outline = rounded(0.74, 0.36, 0.14)
    outline[12:12] = [(-0.09, -0.18), (0, -0.31), (0.07, -0.18)]
    bubble = (extrude(outline, 0.03, WHITE) + extrude(outline, 0.02, PLUM).scale(1.06, 1.12, 1) +
              two_faced(text("HELP!", 0.16, TOMATO, 0.022).at(z=0.018)))
    scene.node("Help", bubble, "Unlit", at=(0, 1.52, 0))
    for i, at in enumerate(((-0.19, 0.32, 0.08), (0.2, 0.36, 0.05), (0, 0.6, -0.1)), 1):
        scene.node(f"spot_captive{i}", at=at)
    scene.node("spot_action", at=(0, 0.38, 0.72), turn=(0, 180, 0))
    scene.node("spot_open", at=(0, 0.42, 1.1))


def wiretap_spot():
    """A telephone, with a place for the recorder in front of it."""
    case = box(
        (0.72, 0.36, 0.66), TEAL, 0.09,
        2).at(y=0.2).warp(lambda p: (p.x * (1 - 0.7 * p.y), p.y, p.z - p.y * (p.z + 0.2) * 1.7))
    holes = join(
        sheet(oval(0.026, sides=6), PLUM).at(0, 0.115, 0.022).turn(z=40 + 34 * i) for i in range(9))
    dial = (extrude(oval(0.165, sides=14), 0.04, CREAM) + holes +
            sheet(oval(0.055, sides=8), TOMATO).at(z=0.022))
    cup = (lathe([(0.12, 0), (0.135, 0.04), (0.1, 0.12), (0.04, 0.16)], TEAL, 10).banded(
        (-1, CREAM), (0.04, TEAL)))
    handset = (tube([(-0.36, 0.47, 0), (-0.18, 0.53, 0), (0.18, 0.53, 0),
                     (0.36, 0.47, 0)], 0.06, TEAL, 8) + (cup.turn(z=14).at(0.39, 0.34) + box(
                         (0.04, 0.14, 0.1), STEEL).at(0.14, 0.43)).mirrored())
    cord = tube([(0.46 + 0.1 * sin(i / 9) + 0.03 * cos(i * 1.57), 0.36 - i * 0.0125,
                  -0.08 + 0.03 * sin(i * 1.57)) for i in range(27)], 0.012, CREAM, 3)
    phone = case + dial.turn(x=-41).at(0, 0.225, 0.16) + handset.at(z=-0.1) + cord
    solid("Telephone", phone.at(z=-0.25) + landing_pad(0.22, VIOLET).at(z=0.36))
    microphone = (sheet(rounded(0.36, 0.66, 0.18), PLUM).at(y=0.2) + box(
        (0.1, 0.3, 0.01), PLUM).at(y=-0.38) + box((0.46, 0.1, 0.01), PLUM).at(y=-0.5) +
                  tube([(0.33 * cos(a), 0.08 - 0.33 * sin(a), 0)
                        for a in (tau * i / 10 for i in range(6))], 0.05, PLUM, 3))
    marker(microphone, VIOLET, (0, 0.68, 0.2))
    scene.node("spot_action", at=(0, 0.14, 0.36), turn=(0, 180, 0))


def recorder():
    scene.node("Recorder", recorder_mesh().scale(0.2))


def photo_spot():
    """A camera on a small tripod that looks along +z."""
    case = (box((0.56, 0.36, 0.2), CREAM, 0.05, 2) + box(
        (0.575, 0.2, 0.215), TOMATO, 0.045).at(y=-0.03))
    lens = lathe([(0.15, 0), (0.15, 0.06), (0.125, 0.06), (0.125, 0.15), (0.1, 0.15), (0.09, 0.12),
                  (0, 0.145)], STEEL, 14).banded((0.059, SLATE))
    lens = lens.paint_faces(lambda p: SKY if p.xz.length < 0.08 and p.y > 0.1 else None)
    fittings = (box((0.2, 0.1, 0.16), CREAM, 0.03).at(y=0.2) + box(
        (0.11, 0.05, 0.02), SKY).at(0, 0.205, 0.08) +
                cylinder(0.04, 0.05, TOMATO, 8).at(0.19, 0.18) + box(
                    (0.08, 0.05, 0.02), SUN).at(-0.19, 0.12, 0.1) + box(
                        (0.34, 0.2, 0.02), INK).at(0, -0.01, -0.105))
    leg = (tube([(0, 0.4, 0.03), (0, 0.04, 0.27)], [0.032, 0.022], WOOD) +
           ellipsoid(0.04, DARK_WOOD, 6, 4).at(0, 0.04, 0.27))
    solid("Tripod", (case + lens.turn(x=90).at(0, -0.02, 0.1) + fittings).at(y=0.62) +
          leg.around(3) + cylinder(0.07, 0.1, SLATE, 8).at(y=0.35) + landing_pad(0.4, SKY), 0.12)
    symbol = (sheet(rounded(1.04, 0.68, 0.12), PLUM) +
              sheet(rounded(0.44, 0.3, 0.08), PLUM).at(y=0.33) +
              sheet(oval(0.25, sides=12), CREAM).at(z=0.01) +
              sheet(oval(0.16, sides=12), SKY).at(z=0.02))
    marker(symbol.at(y=-0.04), SKY, (0, 0.98, 0))
    scene.node("spot_action", at=(0, 0.7, -0.4))
