"""Things held in a fist at the origin: y leaves it by the thumb, z by the knuckles."""
from kit import shapes
from kit.mesh import join
from kit.palette import CREAM, LEAF, PLUM, SKY, STEEL, SUN, TOMATO, VIOLET, WHITE, WOOD

_CAN_AT = (-0.05, 0, -0.02)
NOZZLE = (_CAN_AT[0], 0.52, _CAN_AT[2] + 0.09)
_BRISTLES = 0.52


def swatter():
    handle = shapes.lathe([(0.05, -0.22), (0.05, 0.2), (0.022, 0.27), (0.02, 0.95)], SUN, 6)
    outline = [(x, y + 1.2, 0) for x, y in shapes.rounded(0.52, 0.6, 0.12, 2)]
    rim = shapes.tube(outline + outline[:1], 0.026, TOMATO, 3)
    bars = [
        shapes.sheet([(x - w, y - h), (x + w, y - h), (x + w, y + h), (x - w, y + h)], "#FF7A62")
        for step in (-2, -1, 0, 1, 2)
        for x, y, w, h in ((step * 0.085, 1.2, 0.017, 0.29), (0, 1.2 + step * 0.1, 0.25, 0.017))
    ]
    return (handle + rim + join(bars) + join(bars).inside_out()).scale(1.25, 1.1, 1.25)


def spray_can():
    can = shapes.lathe([(0.115, -0.2), (0.115, 0.3)], LEAF, 10)
    label = shapes.lathe([(0.119, 0.1), (0.119, 0.25)], SUN, 10, caps=False)
    dome = shapes.lathe([(0.12, 0.3), (0.1, 0.39), (0.04, 0.44)], STEEL, 10, caps=False)
    button = shapes.box((0.09, 0.12, 0.11), TOMATO).at(0, 0.49, 0)
    return (can + label + dome + button + shapes.box(
        (0.035, 0.035, 0.04), PLUM).at(0, 0.52, 0.06)).at(*_CAN_AT)


def book():
    cover = shapes.box((0.13, 0.62, 0.46), VIOLET) + shapes.box(
        (0.14, 0.14, 0.28), SUN).at(0, 0.12, 0)
    return (cover + shapes.box((0.09, 0.63, 0.44), CREAM).at(0, 0, 0.02)).at(0, 0.08, 0.2)


def spoon():
    return shapes.lathe([(0.035, -0.5), (0.04, 0.22)], WOOD, 4) + shapes.ellipsoid(
        (0.11, 0.16, 0.04), WOOD, 6).at(0, -0.6, 0)


def mallet():
    head = shapes.lathe([(0.12, -0.2), (0.12, 0.2)], STEEL, 8).turn(x=90).at(0, 0.55, 0)
    return shapes.lathe([(0.045, -0.2), (0.035, 0.5)], TOMATO, 4) + head


def toothbrush():
    handle = shapes.lathe([(0.03, -0.2), (0.042, 0.1), (0.02, 0.3), (0.03, _BRISTLES + 0.08)], SKY,
                          5)
    foam = [
        shapes.ellipsoid(radius, WHITE, 6).at(x, _BRISTLES + y, -0.03)
        for radius, x, y in ((0.06, 0, 0.02), (0.04, 0.04, -0.06))
    ]
    return handle + join(foam)


def bath_brush():
    handle = shapes.lathe([(0.045, -0.3), (0.04, 0.1), (0.03, 0.42)], WOOD, 5)
    back = shapes.ellipsoid((0.14, 0.19, 0.05), WOOD, 6).at(0, _BRISTLES, 0)
    return handle + back + shapes.cylinder(0.1, 0.12, CREAM, 7, top=0.125).turn(x=-90).scale(
        1, 1.35, 1).at(0, _BRISTLES, -0.02)
