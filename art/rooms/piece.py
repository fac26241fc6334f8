"""A piece of furniture with its colliders and lamps, and the blocks that pieces are made of."""

from dataclasses import dataclass, field, replace

import bmesh
from mathutils import Vector

from kit.mesh import Mesh, join
from kit.shapes import box, lathe
from kit.space import transform
from probes import Light

WARM = (1.0, 0.74, 0.42)
VERTEX_SPACING = 0.85


@dataclass
class Piece:
    """`mesh` is baked; `glowing` keeps its own colours and casts no shadow."""

    mesh: Mesh = field(default_factory=Mesh)
    glowing: Mesh = field(default_factory=Mesh)
    boxes: list = field(default_factory=list)  # (low corner, high corner)
    lights: list = field(default_factory=list)

    def transformed(self, matrix):
        lights = [
            replace(light, at=matrix @ Vector(light.at), facing=light.facing and
                    matrix.to_3x3() @ Vector(light.facing),
                    ) for light in self.lights
        ]
        boxes = [
            Mesh([matrix @ corner for corner in corners(*pair)]).bounds() for pair in self.boxes
        ]
        return Piece(self.mesh.transformed(matrix), self.glowing.transformed(matrix), boxes, lights)

    at, turn, scale = Mesh.at, Mesh.turn, Mesh.scale

    def mirrored(self):
        return group(self, self.scale(-1, 1, 1))


def corners(low, high):
    return [
        Vector((x, y, z)) for x in (low.x, high.x) for y in (low.y, high.y) for z in (low.z, high.z)
    ]


def group(*things):
    """Joins meshes, pieces and lists of either."""
    pieces = [
        thing if isinstance(thing, Piece) else Piece(thing) if isinstance(thing, Mesh) else group(
            *thing) for thing in things
    ]
    return Piece(join(p.mesh for p in pieces), join(p.glowing for p in pieces),
                 [b for p in pieces for b in p.boxes], [li for p in pieces for li in p.lights],
                 )


def solid(*things):
    """The things with one collider round them all."""
    piece = group(*things)
    return replace(piece, boxes=[(piece.mesh + piece.glowing).bounds()])


def collider(width, height, depth):
    return Piece(boxes=[(Vector((-width / 2, 0, -depth / 2)), Vector((width / 2, height,
                                                                      depth / 2)))])


def round_collider(radius, height):
    return group(collider(radius * 1.85, height, radius), collider(radius, height, radius * 1.85),
                 collider(radius * 1.5, height, radius * 1.5),
                 )


def glow(*meshes):
    return Piece(glowing=group(*meshes).mesh)


def lamp(watts, colour=WARM, radius=0.25):
    return Piece(lights=[Light((0, 0, 0), colour, watts, radius)])


def diced(mesh, spacing=VERTEX_SPACING):
    """Cuts a mesh of one colour along a grid, so that vertex colours can carry its shadows."""
    cut = bmesh.new()
    vertices = [cut.verts.new(point) for point in mesh.points]
    for face in mesh.faces:
        cut.faces.new([vertices[i] for i in face])
    low, high = mesh.bounds()
    for axis in range(3):
        count = round((high[axis] - low[axis]) / spacing)
        for step in range(1, count):
            bmesh.ops.bisect_plane(cut, geom=[*cut.verts, *cut.edges,
                                              *cut.faces], plane_co=low.lerp(high, step / count),
                                   plane_no=[float(axis == other) for other in range(3)],
                                   )
    cut.verts.index_update()
    return Mesh.of([v.co for v in cut.verts], [tuple(v.index for v in f.verts) for f in cut.faces],
                   mesh.colours[0],
                   )


def block(width, height, depth, colour, bevel=0.04, steps=1, spacing=VERTEX_SPACING):
    """A rounded box that stands on y = 0."""
    return diced(box((width, height, depth), colour, bevel, steps), spacing).at(y=height / 2)


def slat(width, height, depth, colour, spacing=1.3):
    """A cheap block with sharp edges."""
    return block(width, height, depth, colour, 0, spacing=spacing)


def panel(width, height, depth, colour, bevel=0.04):
    """A block centred in x and y with its back on z = 0."""
    return block(width, height, depth, colour, bevel, spacing=1.2).at(y=-height / 2, z=depth / 2)


def cushion(width, height, depth, colour, puff=0.25, steps=2):
    """A soft block that swells along its thinnest axis."""
    size = Vector((width, height, depth))
    thin = min(range(3), key=size.__getitem__)

    def swell(point):
        bulge = 1
        for axis in range(3):
            bulge *= 1 if axis == thin else 1 - (2 * point[axis] / size[axis])**2
        point[thin] *= 1 + puff * bulge
        return point

    shape = box(size, colour, min(min(size) * 0.42, 0.3), steps)
    return diced(shape, min(0.8, sorted(size)[1] / 2)).warp(swell).at(y=height / 2)


def disc(radius, height, colour, sides=20, bevel=0.04):
    """A round slab with vertices across its faces."""
    bevel = min(bevel, height * 0.45)
    return lathe([(0, 0), (radius - bevel, 0), (radius, bevel), (radius, height - bevel),
                  (radius - bevel, height), (radius * 0.5, height), (0, height), ], colour, sides,
                 )


def spread(count, span):
    """The centres of `count` equal cells across `span`."""
    return [span * ((i + 0.5) / count - 0.5) for i in range(count)]


def at_corners(thing, width, depth):
    return group(thing.at(x * width / 2, 0, z * depth / 2) for x in (-1, 1) for z in (-1, 1))


def placed(at, turn):
    return transform(at, (0, turn, 0))
