"""Basic shapes, centred on the origin unless they say otherwise."""

from math import cos, pi, sin, tau

import bmesh
import bpy
from mathutils import Matrix, Vector

from .mesh import Mesh
from .space import triple


def loft(rings, colour, caps=True):
    """Skins equally long rings of points. A ring whose points coincide becomes a tip."""
    points, rows = [], []
    for ring in rings:
        is_tip = all((Vector(p) - Vector(ring[0])).length < 1e-7 for p in ring)
        rows.append([len(points) + (0 if is_tip else i) for i in range(len(ring))])
        points += ring[:1] if is_tip else ring
    faces = [(low[i - 1], low[i], high[i], high[i - 1]) for low, high in zip(rows, rows[1:])
             for i in range(len(low))]
    if caps:
        faces += [rows[0][::-1], rows[-1]]
    faces = [tuple(dict.fromkeys(face)) for face in faces]
    return Mesh.of(points, [face for face in faces if len(face) > 2], colour)


def lathe(profile, colour, sides=16, caps=True):
    """Spins (radius, y) pairs about y. List the outside from the bottom up."""
    angles = [tau * i / sides for i in range(sides)]
    return loft([[(r * sin(a), y, r * cos(a)) for a in angles] for r, y in profile], colour, caps)


def ellipsoid(radii, colour, sides=12, rings=None):
    """`radii` is one number or three; the poles lie on y."""
    rings = rings or max(3, sides * 2 // 3)
    profile = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(rings + 1)]
    return lathe(profile, "#FFFFFF", sides).scale(*triple(radii)).paint(colour)


def dome(radii, colour, sides=12, rings=4):
    """The upper half of an ellipsoid, open below."""
    profile = [(cos(pi / 2 * i / rings), sin(pi / 2 * i / rings)) for i in range(rings + 1)]
    return lathe(profile, "#FFFFFF", sides, caps=False).scale(*triple(radii)).paint(colour)


def cylinder(radius, height, colour, sides=16, bevel=0, top=None):
    """Stands on y = 0. `top` is the upper radius, where it differs."""
    top = radius if top is None else top
    profile = [(radius, 0), (top, height)]
    if bevel:
        profile = [(radius - bevel, 0), (radius, bevel), (top, height - bevel),
                   (top - bevel, height)]
    return lathe(profile, colour, sides)


def torus(radius, thickness, colour, sides=16, rings=6):
    """Lies flat, about y. `thickness` is the radius of its tube."""
    angles = [tau * i / rings for i in range(rings + 1)]
    profile = [(radius + thickness * cos(a), thickness * sin(a)) for a in angles]
    return lathe(profile, colour, sides, caps=False)


def box(size, colour, bevel=0, steps=1):
    """A box whose edges are rounded by `bevel` in `steps` facets (12, 44, 108 triangles)."""
    size = triple(size)
    solid = bmesh.new()
    bmesh.ops.create_cube(solid, size=1, matrix=Matrix.Diagonal(size).to_4x4())
    if bevel:
        bmesh.ops.bevel(solid, geom=solid.edges[:], offset=min(bevel,
                                                               min(size) * 0.49), segments=steps,
                        profile=0.5, affect="EDGES")
    solid.verts.index_update()
    return Mesh.of([v.co for v in solid.verts],
                   [tuple(v.index for v in face.verts) for face in solid.faces], colour)


def spline(points, steps=4):
    """A smooth curve through points of any dimension, in `steps` pieces between each two."""
    points = [Vector(p) for p in points]
    padded = [2 * points[0] - points[1], *points, 2 * points[-1] - points[-2]]
    return [
        b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
        for t in (i / steps for i in range(steps))
    ] + points[-1:]


def tube(path, radius, colour, sides=6, steps=1):
    """Follows a path, smoothed if `steps` > 1. `radius` is a number or one for each point."""
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
    knots = spline([(*p, r) for p, r in zip(path, radii)], steps)
    rings, heading, frame = [], Vector((0, 1, 0)), Matrix.Identity(3)
    for i, knot in enumerate(knots):
        ahead = knots[min(i + 1, len(knots) - 1)].xyz - knots[max(i - 1, 0)].xyz
        frame = heading.rotation_difference(ahead).to_matrix() @ frame
        heading = ahead
        rings.append([
            knot.xyz + frame @ Vector((sin(a), 0, cos(a))) * max(0, knot.w)
            for a in (tau * j / sides for j in range(sides))
        ])
    return loft(rings, colour)


def anticlockwise(outline):
    outline = [Vector(p) for p in outline]
    area = sum(outline[i - 1].cross(p) for i, p in enumerate(outline))
    return outline if area > 0 else outline[::-1]


def sheet(outline, colour):
    """One flat face of (x, y) points that looks along +z."""
    points = [(*p, 0) for p in anticlockwise(outline)]
    return Mesh.of(points, [tuple(range(len(points)))], colour)


def extrude(outline, depth, colour, bevel=0):
    """Gives an outline of (x, y) points a thickness along z."""
    outline = anticlockwise(outline)
    layers = [(outline, -depth / 2), (outline, depth / 2)]
    if bevel:
        inner = [
            p + (after - before).normalized().orthogonal() * bevel
            for before, p, after in zip(outline[-1:] + outline, outline, outline[1:] + outline[:1])
        ]
        layers = [(inner, -depth / 2), (outline, bevel - depth / 2), (outline, depth / 2 - bevel),
                  (inner, depth / 2)]
    return loft([[(*p, z) for p in ring] for ring, z in layers], colour)


def oval(width, height=None, sides=16):
    """An outline with these two radii."""
    return [(width * cos(tau * i / sides), (height or width) * sin(tau * i / sides))
            for i in range(sides)]


def star(outer, inner, tips=5):
    """An outline with one tip straight up."""
    return [(r * sin(pi * i / tips), r * cos(pi * i / tips))
            for i, r in enumerate([outer, inner] * tips)]


def heart(radius, sides=16):
    """An outline with its tip down."""
    return [(radius * sin(a)**3,
             radius * (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) / 16)
            for a in (tau * i / sides for i in range(sides))]


def bolt(height):
    """The outline of a flash of lightning."""
    return [(x * height, y * height) for x, y in ((-0.14, 0.5), (0.28, -0.08), (0.03, -0.08),
                                                  (0.14, -0.5), (-0.28, 0.1), (-0.03, 0.1))]


def drop(radius):
    """The outline of a falling drop, about the centre of its round part."""
    return [(0, 1.9 * radius)] + [(radius * sin(a), radius * cos(a))
                                  for a in (tau * i / 12 for i in range(2, 11))]


def rounded(width, height, radius, steps=3):
    """The outline of a rectangle with round corners."""
    corners = ((1, 1), (-1, 1), (-1, -1), (1, -1))
    return [(x * (width / 2 - radius) + radius * cos(a),
             y * (height / 2 - radius) + radius * sin(a)) for quarter, (x, y) in enumerate(corners)
            for a in (pi / 2 * (quarter + i / steps) for i in range(steps + 1))]


def text(words, height, colour, bold=0.02):
    """Flat lettering that reads from +z."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.offset, curve.resolution_u = words, bold, 3
    curve.align_x = curve.align_y = "CENTER"
    curve.space_character = 1 + 3 * bold
    holder = bpy.data.objects.new("text", curve)
    data = holder.to_mesh()
    letters = Mesh.of([v.co for v in data.vertices],
                      [tuple(face.vertices) for face in data.polygons], colour)
    bpy.data.objects.remove(holder)
    size = height / 0.68
    return letters.scale(-size, size, 1)
