"""Game space (left-handed: x right, y up, z forward) and its mapping to Blender's."""

from math import radians

from mathutils import Euler, Matrix, Vector

TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))
TO_GAME = TO_BLENDER.inverted()


def triple(value):
    """A vector from three numbers, or from one that stands for all three."""
    return Vector((value, ) * 3 if isinstance(value, (int, float)) else value)


def rotation(degrees):
    """Turns about z, then x, then y. +x dips the nose, +y turns right, +z lifts the right side."""
    return Euler([radians(angle) for angle in degrees], "ZXY").to_matrix()


def transform(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(turn), triple(scale))


def point_to_blender(point):
    return TO_BLENDER @ Vector(point)


def matrix_to_blender(matrix):
    return TO_BLENDER.to_4x4() @ matrix @ TO_GAME.to_4x4()


def smoothstep(low, high, value):
    t = min(1, max(0, (value - low) / (high - low)))
    return t * t * (3 - 2 * t)
