"""The props that open a puzzle."""

from common import padlock, solid
from kit import scene
from kit.mesh import join
from kit.palette import (CREAM, INK, LEAF, NAVY, ORANGE, PLUM, SKY, SLATE, STEEL, SUN, TEAL, TOMATO,
                         VIOLET, WHITE, mix)
from kit.shapes import bolt, box, cylinder, dome, ellipsoid, oval, rounded, sheet, torus, tube

WIRES = (TOMATO, SUN, LEAF, SKY)


def _cabinet(width, height, colour):
    """An open box on the wall z = 0, with a conduit that leaves its top."""
    side = box((0.07, height, 0.28), colour, 0.025).at(width / 2 - 0.03, 0, 0.14)
    shelf = box((width, 0.07, 0.28), colour, 0.025).at(0, 0, 0.14)
    conduit = ((cylinder(0.09, 0.09, SLATE, 8) + cylinder(0.06, 0.5, STEEL, 8)).at(
        0, height / 2, 0.1))
    elbow = (tube([(0, 0, 0.1), (0, 0.08, 0.07), (0, 0.11, -0.02)], 0.06, STEEL,
                  8).at(y=height / 2 + 0.5))
    return (box((width - 0.04, height - 0.04, 0.06), "#3A3F5C").at(z=0.03) + side.mirrored() +
            shelf.at(y=height / 2 - 0.03) + shelf.at(y=0.03 - height / 2) + conduit + elbow)


def _warning_sign():
    triangle = [(-0.5, -0.3), (0.5, -0.3), (0, 0.56)]
    return (sheet(triangle, INK).scale(1.22) + sheet(triangle, SUN).at(z=0.01) +
            sheet(bolt(0.55), INK).at(0, 0.04, 0.02))


def fuse_box():
    paint = "#6FA8D6"
    breakers = join(
        box((0.15, 0.26, 0.1), CREAM, 0.02).at(x, 0.34, 0.11) +
        box((0.08, 0.07, 0.09), colour).at(x, 0.3 + 0.08 * (i % 2), 0.18)
        for i, colour in enumerate(WIRES) for x in [0.19 * i - 0.285])
    wires = join(
        tube([(top, 0.22, 0.1), (top, 0.08, 0.15 +
                                 0.02 * i), (end, -0.26, 0.2 -
                                             0.025 * i), (end, -0.44, 0.1)], 0.028, colour, 6, 2)
        for i, colour in enumerate(WIRES)
        for top, end in [(0.19 * i - 0.285, 0.19 * (1, 3, 0, 2)[i] - 0.285)])
    door = (box((0.62, 1.22, 0.05), paint, 0.02) + _warning_sign().scale(0.42).at(0, 0.18, 0.028) +
            join(box((0.36, 0.03, 0.02), SLATE).at(0, -0.22 - 0.09 * i, 0.025) for i in range(3)))
    solid(
        "Cabinet",
        _cabinet(1, 1.26, paint) + breakers + wires + box(
            (0.8, 0.1, 0.12), ORANGE, 0.02).at(0, -0.47, 0.11) +
        door.at(x=0.31).turn(y=-24).at(0.5, 0, 0.26), 0.12)
    scene.node("Lamp",
               dome(0.08, TOMATO, 8, 3).gradient(TOMATO, SUN).at(-0.32, 0.63, 0.15), "Unlit")
    scene.node("spot_action", at=(0, 0, 0.7), turn=(0, 180, 0))


def line_box():

    def socket(x, row, colour):
        return (cylinder(0.07, 0.07, colour, 8) + cylinder(0.03, 0.075, INK, 6)).turn(x=90).at(
            x, 0.27 - 0.18 * row, 0.06)

    parts = []
    for row, colour in enumerate(WIRES):
        y, reach = 0.27 - 0.18 * row, 0.1 * (row % 2)
        loose_end = (0.02 - reach, y - 0.1, 0.26)
        parts += [
            socket(0.4, row, colour),
            socket(-0.4, (2, 0, 3, 1)[row], colour),
            tube([(0.4, y, 0.1), (0.3, y + 0.02, 0.23), (0.15, y - 0.02, 0.26), loose_end], 0.028,
                 colour, 6, 2),
            ellipsoid(0.042, ORANGE, 6, 3).at(*loose_end)
        ]
    solid(
        "Cabinet",
        _cabinet(1.2, 0.92, SUN) + join(parts) + _warning_sign().scale(0.3).at(-0.36, 0.52, 0.285),
        0.12)
    scene.node("spot_action", at=(0, 0, 0.7), turn=(0, 180, 0))


def _desktop(unlocked=False):
    """What the screen shows: a locked window among icons, or the same window opened."""
    icons = join(
        sheet(rounded(0.08, 0.08, 0.02, 1), colour).at(0.4, 0.22 - 0.125 * i, 0.003)
        for i, colour in enumerate(WIRES))
    screen = (sheet(rounded(0.98, 0.66, 0.05), lambda p: mix(VIOLET, SKY, p.y / 0.66 + 0.5)) +
              icons + sheet(rounded(0.58, 0.44, 0.03, 2), WHITE).at(-0.05, 0.01, 0.003))
    if unlocked:
        # The shackle stands up and out of the body, as an opened lock's does.
        lock = (box((1, 0.8, 0.36), LEAF, 0.1) + sheet(oval(0.12, sides=8), WHITE).at(0, 0.08, 0.19) +
                sheet(oval(0.06, 0.2, 4), WHITE).at(0, -0.1, 0.19) +
                torus(0.3, 0.08, LEAF, 8, 4).turn(x=90).at(0.24, 0.62))
        return (screen + sheet(rounded(0.58, 0.07, 0.03, 2), LEAF).at(-0.05, 0.21, 0.006) +
                lock.scale(0.17, 0.17, 0.02).at(-0.05, -0.03, 0.008))
    dots = join(
        sheet(oval(0.016, sides=6), PLUM).at(0.06 * i - 0.17, -0.135, 0.009) for i in range(5))
    return (screen + sheet(rounded(0.58, 0.07, 0.03, 2), NAVY).at(-0.05, 0.21, 0.006) + dots +
            padlock(TOMATO, WHITE).scale(0.17, 0.17, 0.02).at(-0.05, 0, 0.008))


def computer():

    def on_monitor(mesh):
        return mesh.turn(x=-6).at(0.2, 0.7, -0.1)

    note = sheet(rounded(0.13, 0.13, 0.005, 1), SUN).turn(z=12).at(-0.46, -0.35, 0.07)
    monitor = (box((1.12, 0.82, 0.12), CREAM, 0.05, 2) + box(
        (0.7, 0.5, 0.2), CREAM, 0.08).at(z=-0.1) +
               sheet(rounded(1.02, 0.7, 0.06), PLUM).at(0, 0.015, 0.061) + note)
    stand = (cylinder(0.24, 0.05, TEAL, 12, bevel=0.02) + box(
        (0.14, 0.5, 0.07), TEAL, 0.02).at(0, 0.27, -0.03))
    keys = join(
        box((0.07, 0.03,
             0.055), TOMATO if (i, row) == (0, 1) else WHITE).at(0.088 * i -
                                                                 0.352, 0.035, 0.07 * row - 0.09)
        for i in range(9) for row in range(3))
    keyboard = (box((0.88, 0.05, 0.33), TEAL, 0.02) + keys + box(
        (0.42, 0.03, 0.045), SUN).at(0, 0.035, 0.12))
    tower = (
        box((0.34, 0.86, 0.62), CREAM, 0.05, 2) + box((0.26, 0.76, 0.03), TEAL, 0.012).at(z=0.31) +
        join(box((0.19, 0.035, 0.02), PLUM).at(0, y, 0.325) for y in (0.28, 0.19, -0.2, -0.27)))
    solid(
        "Desktop",
        on_monitor(monitor) + stand.at(0.2, 0, -0.16) + tower.at(-0.58, 0.43, -0.12) +
        keyboard.turn(x=6).at(0.24, 0.045, 0.34) + dome(
            (0.075, 0.07, 0.11), TOMATO, 8, 3).at(-0.42, 0, 0.4), 0.1)
    power = sheet(oval(0.045, sides=10), "#B8FF7A").at(-0.58, 0.45, 0.208)
    scene.node("Screen", on_monitor(_desktop().at(0, 0.015, 0.065)) + power, "Unlit")
    scene.node("ScreenHacked", on_monitor(_desktop(unlocked=True).at(0, 0.015, 0.065)) + power,
               "Unlit")
    scene.node("spot_action", at=(0.2, 0.7, 0.6), turn=(0, 180, 0))
