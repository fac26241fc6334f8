"""Array maths for the humans. Their right side (+x) is modelled and the left mirrored from it."""
import numpy as np

X, Y, Z = np.eye(3)
MIRROR = np.array([-1.0, 1.0, 1.0])


def vec(*values):
    return np.array(values, float)


def length(v):
    return np.linalg.norm(v, axis=-1)


def unit(v):
    v = np.asarray(v, float)
    return v / np.maximum(length(v), 1e-9)[..., None]


def mix(a, b, t):
    return a + (b - a) * t


def ramp(x, start, end):
    """Eases from 0 at `start` to 1 at `end`, which may be the smaller of the two."""
    t = np.clip((x - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def glow(points, centre, radius):
    """1 at the centre, fading to 0 at the radius (one number, or one for each axis)."""
    return ramp(length((points - centre) / np.asarray(radius)), 1, 0)


def turn(axis, degrees):
    angle = np.radians(degrees)
    cross = np.cross(np.eye(3), unit(axis))
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def euler(pitch=0, yaw=0, roll=0):
    """Positive angles bow forward, turn to the figure's right and lean to its left."""
    return turn(Y, yaw) @ turn(X, pitch) @ turn(Z, roll)


def frame(along, toward):
    """The rotation whose x is `along` and whose z is as near to `toward` as it can be."""
    x = unit(along)
    y = unit(np.cross(toward, x))
    return np.column_stack([x, y, np.cross(x, y)])


def facing(forward, up=Y):
    """The rotation whose z is `forward`."""
    return frame(np.cross(up, forward), forward)


def spline(points, count):
    """`count` rows along a smooth curve through the rows of `points`."""
    p = np.asarray(points, float)
    slopes = np.gradient(p, axis=0)
    at = np.linspace(0, len(p) - 1, count)
    i = np.minimum(at.astype(int), len(p) - 2)
    t = (at - i).reshape(-1, *[1] * (p.ndim - 1))
    return hermite(p[i], slopes[i], p[i + 1], slopes[i + 1], t)


def hermite(a, slope_a, b, slope_b, t):
    return mix(a, b, t * t * (3 - 2 * t)) + t * (1 - t) * (slope_a * (1 - t) - slope_b * t)


def around(count):
    """Cosines and sines of `count` even steps round a circle."""
    angles = np.arange(count) * 2 * np.pi / count
    return np.cos(angles), np.sin(angles)
