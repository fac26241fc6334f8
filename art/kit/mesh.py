"""A painted mesh in game coordinates. Operations return new meshes, and `+` joins them."""

from dataclasses import dataclass, field, replace
from math import cos, radians, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .palette import linear, mix
from .space import transform, triple

CREASE = cos(radians(62))


@dataclass
class Mesh:
    points: list = field(default_factory=list)
    faces: list = field(default_factory=list)
    colours: list = field(default_factory=list)
    weights: list = field(default_factory=list)  # {bone: weight} for each point

    @staticmethod
    def of(points, faces, colour):
        points = [Vector(point) for point in points]
        return Mesh(points, list(faces), [], [{}] * len(points)).paint(colour)

    def __add__(self, other):
        return join([self, other])

    def warp(self, function):
        """Moves every point p to function(p)."""
        return replace(self, points=[Vector(function(p.copy())) for p in self.points])

    def transformed(self, matrix):
        moved = replace(self, points=[matrix @ p for p in self.points])
        return moved.inside_out() if matrix.determinant() < 0 else moved

    def at(self, x=0, y=0, z=0):
        return self.transformed(transform(at=(x, y, z)))

    def turn(self, x=0, y=0, z=0):
        """Turns about the origin, in degrees."""
        return self.transformed(transform(turn=(x, y, z)))

    def scale(self, *factors):
        return self.transformed(transform(scale=factors if len(factors) == 3 else factors[0]))

    def aim(self, direction):
        """Turns the mesh so that its +y points along `direction`."""
        turn = Vector((0, 1, 0)).rotation_difference(Vector(direction))
        return self.transformed(turn.to_matrix().to_4x4())

    def mirrored(self):
        """The mesh and its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, axis="y"):
        """`count` copies spread evenly about an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def inside_out(self):
        return replace(self, faces=[face[::-1] for face in self.faces])

    def paint(self, colour):
        """Paints with a colour, or with a function from point to colour."""
        if callable(colour):
            return replace(self, colours=[linear(colour(p)) for p in self.points])
        return replace(self, colours=[linear(colour)] * len(self.points))

    def paint_faces(self, function):
        """Paints with crisp borders: function(centre of a face) gives a colour, or None to keep."""
        result, copies = Mesh(), {}
        for face in self.faces:
            colour = function(sum((self.points[i] for i in face), Vector()) / len(face))
            for i in face:
                if (i, colour) not in copies:
                    copies[i, colour] = len(result.points)
                    result.points.append(self.points[i])
                    result.colours.append(linear(colour) if colour else self.colours[i])
                    result.weights.append(self.weights[i])
            result.faces.append(tuple(copies[i, colour] for i in face))
        return result

    def banded(self, *bands, axis=1):
        """Repaints in crisp bands: each (start, colour) holds from there on along an axis."""
        return self.paint_faces(lambda p: next(
            (colour for start, colour in bands[::-1] if p[axis] > start), None))

    def gradient(self, low, high, axis=1):
        """Paints from one colour to another along an axis (0, 1 or 2)."""
        start, end = (corner[axis] for corner in self.bounds())
        return self.paint(lambda p: mix(low, high, (p[axis] - start) / (end - start)))

    def bind(self, bone):
        """Skins to one bone, or by a function from point to {bone: weight}."""
        weights = [bone(p) if callable(bone) else {bone: 1} for p in self.points]
        return replace(self, weights=weights)

    def bounds(self):
        return tuple(Vector(map(pick, zip(*self.points))) for pick in (min, max))

    def corner_normals(self):
        """A normal for each corner of each face: area-weighted, and split at creases."""
        places = [tuple(round(c, 5) for c in p) for p in self.points]
        areas, touching = [], {}
        for face in self.faces:
            spokes = [self.points[i] - self.points[face[0]] for i in face[1:]]
            area = sum((a.cross(b) for a, b in zip(spokes, spokes[1:])), Vector())
            areas.append(area.normalized())
            for i in face:
                touching.setdefault(places[i], []).append((areas[-1], area))
        return [[
            sum((area for unit, area in touching[places[i]] if unit.dot(own) > CREASE),
                own * 1e-12).normalized() for i in face
        ] for face, own in zip(self.faces, areas)]

    def occluded(self, reach, strength=0.55, by=None, rays=32):
        """Darkens the points that the mesh itself (or `by`) hems in within `reach`."""
        blocker = by or self
        tree = BVHTree.FromPolygons(blocker.points, blocker.faces)
        normals = [Vector() for _ in self.points]
        for face, corners in zip(self.faces, self.corner_normals()):
            for i, normal in zip(face, corners):
                normals[i] += normal
        fan = [
            transform(turn=(0, 0, 137.5 * i)) @ Vector((sqrt(u), 0, sqrt(1 - u)))
            for i, u in enumerate((i + 0.5) / rays for i in range(rays))
        ]
        colours = []
        for point, normal, colour in zip(self.points, normals, self.colours):
            frame = normal.to_track_quat("Z", "Y")
            start = point + normal.normalized() * reach * 0.03
            hits = (tree.ray_cast(start, frame @ ray, reach)[3] for ray in fan)
            dark = strength * sum(1 - d / reach for d in hits if d is not None) / rays
            # Green fades first, which keeps the shadows warm.
            tint = triple(1) - dark * Vector((0.9, 1, 0.92))
            colours.append((*(c * t for c, t in zip(colour, tint)), colour[3]))
        return replace(self, colours=colours)


def join(meshes):
    result = Mesh()
    for mesh in meshes:
        offset = len(result.points)
        result.faces += [tuple(i + offset for i in face) for face in mesh.faces]
        result.points += mesh.points
        result.colours += mesh.colours
        result.weights += mesh.weights
    return result
