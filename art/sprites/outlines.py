"""Outlines to paint. Coordinates are SVG's: y points down and angles turn clockwise."""

import math
import re
from dataclasses import dataclass, replace

NUMBER = r"-?[\d.]+"
ARC = 0.5523  # How far a cubic's handles reach to make a quarter circle.


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


@dataclass(frozen=True)
class Outline:
    """A path of absolute M, L, Q, C and Z commands, grown on all sides by half of `width`."""

    data: str
    width: float = 0
    filled: bool = True

    def mapped(self, function):

        def pair(match):
            return "%g %g" % tuple(round(v, 1) for v in function(*map(float, match.groups())))

        return replace(self, data=re.sub(f"({NUMBER})[ ,]+({NUMBER})", pair, self.data))

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def mirrored(self, axis):
        return self.mapped(lambda x, y: (2 * axis - x, y))

    def turned(self, degrees, cx, cy):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self.mapped(lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin +
                                         (y - cy) * cos))

    def heights(self):
        """The top and the bottom, going by the control points."""
        ys = [float(y) for y in re.findall(NUMBER, self.data)[1::2]]
        return min(ys) - self.width / 2, max(ys) + self.width / 2


def path(data, rounding=0):
    return Outline(data, rounding).moved(0, 0)


def tube(data, width):
    return Outline(data, width, filled=False).moved(0, 0)


def through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points, rounding=0):
    return path(through(points) + "Z", rounding)


def box(x, y, width, height, radius=0):
    right, bottom, r, k = x + width, y + height, radius, radius * (1 - ARC)
    if not radius:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    return path(
        f"M{x + r} {y}L{right - r} {y}C{right - k} {y} {right} {y + k} {right} {y + r}"
        f"L{right} {bottom - r}C{right} {bottom - k} {right - k} {bottom} {right - r} {bottom}"
        f"L{x + r} {bottom}C{x + k} {bottom} {x} {bottom - k} {x} {bottom - r}"
        f"L{x} {y + r}C{x} {y + k} {x + k} {y} {x + r} {y}Z")


def oval(x, y, rx, ry=None, angle=0):
    ry = rx if ry is None else ry
    a, b = rx * ARC, ry * ARC
    centred = path(f"M0 {-ry}C{a} {-ry} {rx} {-b} {rx} 0C{rx} {b} {a} {ry} 0 {ry}"
                   f"C{-a} {ry} {-rx} {b} {-rx} 0C{-rx} {-b} {-a} {-ry} 0 {-ry}Z")
    return centred.turned(angle, 0, 0).moved(x, y)


def ring(x, y, radius, width):
    return tube(oval(x, y, radius).data, width)


def arc(x, y, radius, start, end, width):
    steps = max(3, round(abs(end - start) / 6))
    return tube(
        through(polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1)),
        width)


def star(x, y, outer, inner, points=5, rounding=0):
    return polygon(
        [polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)],
        rounding)


def twinkle(x, y, r):
    k = r * 0.14
    return path(f"M0 {-r}Q{k} {-k} {r} 0Q{k} {k} 0 {r}Q{-k} {k} {-r} 0Q{-k} {-k} 0 {-r}Z").moved(
        x, y)


def drop(x, y, r):
    """A drop whose round end has its centre at (x, y)."""
    unit = path("M0 -165C35 -110 100 -62 100 0C100 55 55 100 0 100"
                "C-55 100 -100 55 -100 0C-100 -62 -35 -110 0 -165Z")
    return unit.mapped(lambda u, v: (x + u * r / 100, y + v * r / 100))


def bolt(x, y, r):
    unit = [(0.3, -1), (-0.62, 0.16), (-0.08, 0.16), (-0.3, 1), (0.62, -0.22), (0.08, -0.22)]
    return polygon([(x + u * r, y + v * r) for u, v in unit], r * 0.1)
