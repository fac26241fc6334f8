"""The props that hurt or betray the mosquito. Each shows how far it reaches."""

from math import atan2, pi, sin

from common import haze, solid
from kit import scene
from kit.materials import image, material
from kit.mesh import join
from kit.palette import CREAM, INK, NAVY, SLATE, STEEL, SUN, TEAL, TOMATO, WHITE, faded
from kit.shapes import (bolt, box, cylinder, dome, ellipsoid, extrude, lathe, loft, spline, torus,
                        tube)
from kit.space import transform
from mathutils import Vector

WIND_LENGTH = 5
ZONE_LENGTH, ZONE_RADIUS = 6, 1.3
GLOW_RADIUS = 1.8


def _streaks(u, v):
    """Dashes along v, staggered from lane to lane, that tile in both directions."""
    lane, across = divmod(u * 6, 1)
    along = (v + (0, 0.55, 0.2, 0.8, 0.35, 0.65)[int(lane)]) % 1
    width = 0.2 * sin(pi * along / 0.62) if along < 0.62 else 0
    streak = min(1, max(0, (width - abs(across - 0.5)) * 14))
    return 0.72 + 0.28 * streak, 0.92 + 0.08 * streak, 1, 0.13 + 0.75 * streak


def fan():
    hub = (0, 1.02, 0.12)
    foot = lathe([(0.44, 0), (0.46, 0.05), (0.4, 0.12), (0.16, 0.19), (0.08, 0.28)], TEAL, 14)
    buttons = join(
        cylinder(0.04, 0.06, colour, 6).at(0, 0.12, 0.31).turn(y=angle)
        for angle, colour in ((-24, CREAM), (0, CREAM), (24, TOMATO)))
    neck = tube([(0, 0.2, 0), (0, 0.55, -0.1), (0, 0.9, -0.2)], 0.065, CREAM, 8)
    motor = lathe([(0, -0.52), (0.14, -0.48), (0.21, -0.34), (0.21, -0.14), (0.1, -0.08)], TEAL, 12)
    rib = tube([(0.15, -0.14, 0), (0.46, -0.12, 0), (0.57, 0, 0), (0.46, 0.14, 0), (0.1, 0.2, 0)],
               0.009, WHITE, 3)
    guard = (rib.around(14) + torus(0.57, 0.028, TEAL, 28, 4) + dome(
        (0.13, 0.05, 0.13), TOMATO, 10, 2).at(y=0.19))
    solid("Stand", foot + buttons + neck + (motor + guard).turn(x=90).at(*hub))

    petal = spline([(0, 0.05), (0.15, 0.26), (0.15, 0.45), (-0.04, 0.5), (-0.17, 0.36),
                    (-0.04, 0.08)], 2)
    blade = extrude(petal, 0.015, SUN).turn(y=24)
    scene.node("Blades", blade.around(4, "z") + ellipsoid(0.11, CREAM, 8, 4), at=hub)

    draught = lathe([(0.5, 0.2), (0.56, 0.6), (0.88, 3.8), (1, WIND_LENGTH)],
                    lambda p: faded(WHITE, 0.9 if 0.5 < p.y < 4 else 0), 12, caps=False).turn(x=90)
    look = material("Unlit_wind", blend=True, double_sided=True,
                    texture=image("wind", 128, 64, _streaks))
    # u runs there and back around the tube, which leaves no seam.
    scene.node("Wind", draught, look, at=hub, uv=lambda p: (abs(atan2(p.x, p.y)) / pi, p.z / 2.5))


def cctv():
    plate = box((0.4, 0.52, 0.08), CREAM, 0.035).at(z=0.04)
    arm = tube([(0, 0, 0.05), (0, 0.08, 0.5), (0, 0.04, 0.82), (0, -0.14, 0.9)], 0.06, STEEL, 8, 2)
    solid("Mount", plate + arm + cylinder(0.11, 0.06, SLATE, 10).turn(x=90).at(z=0.08))
    # The game overwrites the turns of Yaw and Tilt, so their rest directions live in other nodes.
    pivot = scene.node("Pivot", at=(0, -0.14, 0.9), turn=(0, -90, 0))
    fork = box((0.12, 0.52, 0.04), SLATE, 0.015).at(0, -0.3, 0.23)
    yaw = scene.node(
        "Yaw",
        cylinder(0.12, 0.08, SLATE, 10).at(y=-0.06) + fork.around(2) + box(
            (0.12, 0.04, 0.48), SLATE).at(y=-0.06), parent=pivot)
    tilt = scene.node("Tilt", parent=yaw, at=(0, -0.5, 0))
    lens = (lathe([(0.16, 0), (0.17, 0.12), (0.125, 0.12), (0.11, 0.06)], INK,
                  14).turn(x=90).at(z=0.36))
    case = (box((0.38, 0.36, 0.72), WHITE, 0.08, 2).at(z=0.03) + lens + box(
        (0.43, 0.1, 0.76), TOMATO, 0.04).at(0, 0.17, 0.15))
    head = solid("Head", case, parent=tilt, turn=(45, 90, 0))
    scene.node(
        "Lens",
        dome((0.115, 0.07, 0.115), TOMATO, 12,
             3).gradient("#C40F2A", "#FF9A70").turn(x=90).at(z=0.42), "Unlit", head)

    def ring(share):
        return 0.1 + (ZONE_RADIUS - 0.1) * share, ZONE_LENGTH * share

    beam = lathe([ring(0), ring(0.3), ring(1)], TOMATO, 20, caps=False).paint(
        lambda p: faded("#FF2A2A", 0.14 if p.y > 3 else 0.22 if p.y > 1 else 0.45))
    hoops = join(
        lathe([(r + 0.004, y)
               for r, y in (ring(s - 0.012), ring(s))], faded("#FF3A30", 0.5), 20, False)
        for s in (0.34, 0.67, 1))
    scene.node("Zone", (beam + hoops).turn(x=90), haze(), head, at=(0, 0, 0.46))


def _crackle():
    """A ring of lightning on the surface of the glow."""

    def edge(offset):
        return [
            transform(turn=(3.5 * (-1)**i * (1 + sin(i * 2.3) / 2) + offset, 12 * i, 0)) @ Vector(
                (0, 0, GLOW_RADIUS)) for i in range(30)
        ]

    return loft([edge(0.6), edge(-0.6)], faded("#BFF6FF", 0.75), caps=False)


def drain_light():
    roof = lathe([(0.38, 0.3), (0.4, 0.34), (0.24, 0.48), (0.08, 0.55), (0.05, 0.63)], NAVY, 14)
    tray = lathe([(0.12, -0.48), (0.3, -0.42), (0.34, -0.32), (0.3, -0.3)], NAVY, 14)
    grille = (cylinder(0.012, 0.64, STEEL, 4).at(0, -0.32, 0.29).around(10) +
              join(torus(0.29, 0.012, STEEL, 10, 3).at(y=y) for y in (-0.11, 0.11)))
    badge = extrude(bolt(0.2), 0.02, SUN).turn(x=-48).at(0, 0.425, 0.325)
    solid("Lantern", roof + tray + grille + badge.around(3))
    scene.node("Cord", cylinder(0.018, 4, SLATE, 6), at=(0, 0.6, 0))
    scene.node(
        "Tube",
        lathe([(0.1, -0.32), (0.17, -0.2), (0.18, 0), (0.17, 0.2), (0.1, 0.32)], lambda p: "#E8FFFF"
              if abs(p.y) < 0.1 else "#7FE0FF" if abs(p.y) < 0.3 else "#4A7BFF", 10), "Unlit")
    halo = ellipsoid(0.62, faded("#7FE6FF", 0.2), 16, 8)
    sphere = ellipsoid(GLOW_RADIUS, faded("#2E7BFF", 0.14), 20, 10)
    scene.node("Glow", halo + sphere + _crackle().turn(z=32).around(3), haze())
