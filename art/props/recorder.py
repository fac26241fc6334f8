"""The listening device, which the mosquito carries and the levels show."""

from kit.palette import CREAM, INK, SLATE, STEEL, SUN, TOMATO
from kit.shapes import box, cylinder, ellipsoid


def recorder():
    """A tape recorder 1 wide that stands on y = 0."""
    reel = (cylinder(0.17, 0.04, CREAM, 8) + cylinder(0.06, 0.07, INK, 4)).turn(x=90)
    return (box((1, 0.66, 0.4), TOMATO, 0.08).at(y=0.33) + box(
        (0.84, 0.42, 0.04), INK).at(0, 0.35, 0.2) + reel.at(0.21, 0.35, 0.22).mirrored() + box(
            (0.36, 0.1, 0.18), SUN).at(-0.2, 0.69) + cylinder(0.03, 0.4, STEEL, 4).at(0.3, 0.64) +
            ellipsoid(0.13, SLATE, 6, 4).at(0.3, 1.08))
