"""Signed distance fields: functions from an array of points to distances, negative inside."""
import numpy as np

from .vectors import length, mix, unit


def ball(centre, radii, rotation=np.eye(3)):
    radii = np.ones(3) * radii

    def field(p):
        q = (p - centre) @ rotation / radii
        reach = np.maximum(length(q), 1e-6)
        return (reach - 1) * reach / np.maximum(length(q / radii), 1e-6)

    return field


def limb(points, radii):
    """A chain of tapered capsules."""
    points = np.asarray(points, float)
    radii = np.ones(len(points)) * radii

    def segment(p, i):
        axis = points[i + 1] - points[i]
        t = np.clip((p - points[i]) @ axis / (axis @ axis), 0, 1)
        return length(p - points[i] - t[:, None] * axis) - mix(radii[i], radii[i + 1], t)

    return lambda p: np.min([segment(p, i) for i in range(len(points) - 1)], axis=0)


def behind(point, normal):
    normal = unit(normal)
    return lambda p: (p - point) @ normal


def above(height):
    return lambda p: height - p[:, 1]


def below(height):
    return lambda p: p[:, 1] - height


def blend(softness, *fields):
    """The union, with its creases filled over the given width."""

    def field(p):
        a = fields[0](p)
        for other in fields[1:]:
            b = other(p)
            a = np.minimum(a, b) - np.maximum(softness - abs(a - b), 0)**2 / (4 * softness + 1e-9)
        return a

    return field


def outside(field):
    return lambda p: -field(p)


def common(softness, *fields):
    return outside(blend(softness, *map(outside, fields)))


def carve(softness, field, *holes):
    return common(softness, field, *map(outside, holes))


def grown(field, amount):
    return lambda p: field(p) - amount


def both_sides(field):
    return lambda p: field(np.column_stack([abs(p[:, 0]), p[:, 1:]]))


def placed(field, origin, rotation=np.eye(3)):
    return lambda p: field((p - origin) @ rotation)


def normals(field, p, step=0.012):
    return unit(np.column_stack([field(p + d) - field(p - d) for d in np.eye(3) * step]))


def settle(field, p, lift=0.0):
    """The nearest points that lie `lift` above the surface."""
    p = np.array(p, float).reshape(-1, 3)
    for _ in range(4):
        p -= normals(field, p) * (field(p) - lift)[:, None]
    return p


def emerge(field, origin, directions, reach=1.2):
    """Where rays that start inside leave the surface."""
    directions = unit(directions)
    near, far = np.zeros(len(directions)), np.full(len(directions), reach)
    for _ in range(16):
        middle = (near + far) / 2
        inside = field(origin + directions * middle[:, None]) < 0
        near, far = np.where(inside, middle, near), np.where(inside, far, middle)
    return origin + directions * near[:, None]
