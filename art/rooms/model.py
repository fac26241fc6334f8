"""Bakes a room's layout into the nodes of the current scene."""

from dataclasses import dataclass, fields
from tempfile import TemporaryDirectory

import bpy
import numpy as np
from mathutils import Matrix, Vector
from mathutils.geometry import tessellate_polygon

import baking
import probes
from kit import materials, scene
from kit.mesh import Mesh, join
from kit.palette import WHITE
from kit.shapes import box, cylinder
from kit.space import transform
from room import WALLS

FURNITURE_LAYER = 8
SHELL_LAYER = 10
SHELL_THICKNESS = 2
TEXELS_A_READING = 4.5
JPEG_QUALITY = 90
# The props that scenes put on spots are not part of a room, but their shadows are.
# They hover, or the faces under them would count as buried and be dropped.
PROP_HOVER = 0.12
PROP_SHADOWS = {
    "container": cylinder(0.27, 0.7, WHITE),
    "cage": cylinder(0.45, 0.5, WHITE),
    "fan": cylinder(0.35, 0.8, WHITE),
    "computer": box((1.1, 0.8, 0.4), WHITE).at(0, 0.45, -0.2),
    "wiretap": cylinder(0.3, 0.45, WHITE).at(z=-0.2),
    "fuse_box": box((0.95, 1.2, 0.28), WHITE).at(0, -PROP_HOVER, 0.14),
    "line_box": box((1.15, 0.88, 0.28), WHITE).at(0, -PROP_HOVER, 0.14),
    "shop": box((1, 0.5, 0.5), WHITE).at(y=0.26),
    "slot": box((0.8, 1, 0.35), WHITE).at(y=0.51),
}


@dataclass
class Surface:
    """One of the six sides: a rectangle about the origin of `frame` that looks along its +z."""

    name: str
    frame: Matrix
    size: tuple
    pattern: callable
    texels: float
    openings: list

    def mesh(self):

        def cuts(axis):
            edges = [edge for hole in self.openings for edge in hole[2 * axis:2 * axis + 2]]
            return sorted({-self.size[axis] / 2, self.size[axis] / 2, *edges})

        xs, ys = cuts(0), cuts(1)
        faces = [(k, k + 1, k + 1 + len(xs), k + len(xs)) for j in range(len(ys) - 1)
                 for i in range(len(xs) - 1) for k in [j * len(xs) + i]
                 if not self.is_opening((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2)]
        return Mesh.of([(x, y, 0) for y in ys for x in xs], faces, WHITE).transformed(self.frame)

    def is_opening(self, x, y):
        return np.any([(a < x) & (x < b) & (c < y) & (y < d) for a, b, c, d in self.openings], 0)

    def grid(self, per_unit):
        u, v = baking.texel_centres(self.size, per_unit)
        return u - self.size[0] / 2, v - self.size[1] / 2

    def reading_grid(self):
        return self.grid(self.texels / TEXELS_A_READING)

    def samples(self):
        u, v = self.reading_grid()
        matrix = np.array(self.frame)
        points = np.column_stack([u.ravel(), v.ravel(), 0 * u.ravel(), np.ones(u.size)]) @ matrix.T
        return points[:, :3], np.tile(matrix[:3, 2], (u.size, 1))

    def uv(self, point):
        local = self.frame.inverted() @ point
        # Half a texel in from the edge, where a repeating sampler would show the far side.
        return [local[axis] / (side + 2 / self.texels) + 0.5 for axis, side in enumerate(self.size)]


def _surfaces(room):
    plan, middle = (room.width, room.depth), room.height / 2
    yield Surface("Floor", transform(turn=(-90, 0, 0)), plan, lambda u, v: room.floor(u, -v),
                  room.texels * 1.08, [],
                  )
    yield Surface("Ceiling", transform((0, room.height, 0), (90, 0, 0)), plan, room.ceiling,
                  room.texels * 0.5, [],
                  )
    for wall in WALLS:
        yield Surface(f"Wall_{wall}", room.frame(wall, y=middle), (room.length(wall), room.height),
                      lambda u, v, paper=room.walls[wall]: paper(u, v + middle), room.texels,
                      [(a, b, c - middle, d - middle) for a, b, c, d in room.openings[wall]],
                      )


def _arrays(mesh):
    """Points, triangles and colours, with a vertex of its own on each side of a crease."""
    copies, triangles = {}, []
    for face, normals in zip(mesh.faces, mesh.corner_normals()):
        own = [
            copies.setdefault((i, normal.to_tuple(2)), len(copies))
            for i, normal in zip(face, normals)
        ]
        points = [mesh.points[i] for i in face]
        facing = sum((a.cross(b) for a, b in zip(points, points[1:] + points[:1])), Vector())
        for a, b, c in tessellate_polygon([points]):
            agrees = (points[b] - points[a]).cross(points[c] - points[a]).dot(facing) > 0
            triangles.append((own[a], own[b], own[c]) if agrees else (own[a], own[c], own[b]))
    return (np.array([mesh.points[i] for i, _ in copies]).reshape(-1,
                                                                  3), np.array(triangles,
                                                                               int).reshape(-1, 3),
            np.array([mesh.colours[i][:3] for i, _ in copies]).reshape(-1, 3),
            )


def _stacked(parts):
    offsets = np.cumsum([0] + [len(points) for points, _, _ in parts])
    return (np.vstack([part[0] for part in parts]),
            np.vstack([part[1] + offset for part, offset in zip(parts, offsets)]),
            np.vstack([part[2] for part in parts]),
            )


def _without_faces_on(surfaces, points, triangles, colours):
    """Drops the backs and soles that lie against the shell."""
    normals = baking.face_normals(points, triangles)
    keep = np.ones(len(triangles), bool)
    for surface in surfaces:
        matrix = np.array(surface.frame)
        gaps = np.abs((points - matrix[:3, 3]) @ matrix[:3, 2])[triangles].max(1)
        keep &= (gaps > 0.035) | (normals @ matrix[:3, 2] > -0.9 * np.linalg.norm(normals, axis=1))
    return points, triangles[keep], colours


def _shell_occluder(surface):
    points, triangles, colours = _arrays(surface.mesh())
    return points, triangles, colours * surface.pattern(*surface.grid(2)).mean((0, 1))


def _texture(surface, mood, readings, normals):
    u, v = surface.reading_grid()
    is_open = (readings.buried.reshape(u.shape) < baking.BURIED) & ~surface.is_opening(u, v)
    light = baking.smooth_open(
        mood.soft_light(readings, normals).reshape(*u.shape, 3), is_open, 1.5) + baking.smooth_open(
            mood.sunbeams(readings).reshape(*u.shape, 3), is_open, 0.7)
    u, v = surface.grid(surface.texels)
    colours = baking.expose(surface.pattern(u, v) * baking.enlarge(light, u.shape))
    encoded = np.where(colours > 0.0031308, 1.055 * colours**(1 / 2.4) - 0.055, colours * 12.92)

    image = bpy.data.images.new("baked", u.shape[1], u.shape[0])
    image.pixels.foreach_set(np.dstack([encoded, np.ones(u.shape)]).astype(np.float32).ravel())
    output = bpy.context.scene
    output.view_settings.view_transform = "Standard"
    output.render.image_settings.file_format = "JPEG"
    output.render.image_settings.quality = JPEG_QUALITY
    with TemporaryDirectory() as folder:
        path = f"{folder}/{surface.name}.jpg"
        image.save_render(path)
        texture = bpy.data.images.load(path)
        texture.pack()
    return texture


def _surface_node(surface, texture):
    inward = surface.frame.col[2].xyz
    extent = surface.frame.to_3x3() @ Vector(
        (*(s + 2 * SHELL_THICKNESS for s in surface.size), SHELL_THICKNESS))
    slab = scene.box_collider(surface.frame.translation - inward * SHELL_THICKNESS / 2,
                              map(abs, extent))
    scene.node(surface.name, surface.mesh(),
               materials.material(f"Unlit_{surface.name}", texture=texture), uv=surface.uv,
               layer=SHELL_LAYER, components=[slab],
               )


def _seen_through(room, wall):
    """Keeps the scenery outside to where the openings of its wall show on the screen."""
    frame = room.frame(wall)
    corners = [frame @ Vector((x, y, 0)) for a, b, c, d in room.openings[wall]
               for x, y in ((a, c), (b, c), (b, d), (a, d))]
    return {"type": "SeenThrough", "corners": [[round(v, 4) for v in c] for c in corners]}


def _piece_node(name, item, points, triangles, colours):
    used, faces = np.unique(triangles, return_inverse=True)
    baked = Mesh([Vector(p) for p in points[used]],
                 [tuple(f) for f in faces.reshape(-1, 3).tolist()],
                 [(*colour, 1) for colour in colours[used]], [{}] * len(used),
                 )
    mesh = join([baked.transformed(item.matrix.inverted()), item.piece.glowing])
    boxes = [scene.box_collider((low + high) / 2, high - low) for low, high in item.piece.boxes]
    layer = SHELL_LAYER if name.startswith("Decor") else FURNITURE_LAYER
    scene.node(name, mesh, "Unlit", at=item.at, turn=(0, item.turn, 0), layer=layer,
               components=boxes)


def _measure(room, surfaces, parts, samples):
    """The readings for each (points, normals) of `samples`."""
    shell = [*map(_shell_occluder, surfaces), parts["Decor_ceiling"]]
    furniture = [part for name, part in parts.items() if name != "Decor_ceiling"]
    furniture += [
        _arrays(shadow.turn(y=facing).at(*at).at(y=PROP_HOVER))
        for name, (at, facing) in room.spots.items() for prop, shadow in PROP_SHADOWS.items()
        if name.startswith(prop)
    ]
    lights = [
        light for item in room.pieces().values()
        for light in item.piece.transformed(item.matrix).lights
    ]
    points, normals = (np.vstack(column) for column in zip(*samples))
    readings = probes.measure(points, normals, _stacked(furniture), _stacked(shell), lights,
                              room.mood.key_direction, room.mood.sun_direction,
                              )
    borders = np.cumsum([len(points) for points, _ in samples])[:-1]
    columns = [np.split(getattr(readings, f.name), borders) for f in fields(readings)]
    return [probes.Readings(*row) for row in zip(*columns)]


def build(room):
    mood, surfaces, items = room.mood, list(_surfaces(room)), room.pieces()
    parts = {
        name: _without_faces_on(surfaces, *_arrays(item.piece.mesh.transformed(item.matrix)))
        for name, item in items.items()
    }
    vertices = {name: baking.VertexSamples(*part[:2]) for name, part in parts.items()}
    samples = [s.samples() for s in surfaces] + [(v.points, v.normals) for v in vertices.values()]
    readings = _measure(room, surfaces, parts, samples)

    scene.reset()
    for surface, (_, normals), reading in zip(surfaces, samples, readings):
        _surface_node(surface, _texture(surface, mood, reading, normals))
    for (name, sampled), reading in zip(vertices.items(), readings[len(surfaces):]):
        points, triangles, colours = parts[name]
        # Vertices are too far apart to draw a sunbeam's edge, so it only warms them.
        light = mood.soft_light(reading, sampled.normals) + 0.45 * mood.sunbeams(reading)
        light, hidden = sampled.gather(light, reading.buried)
        _piece_node(name, items[name], points, triangles[~hidden], baking.expose(colours * light))
    for wall, view in room.views.items():
        scene.node(f"Outside_{wall}", view, "Unlit", components=[_seen_through(room, wall)])
    for name, (at, facing) in room.spots.items():
        scene.node(f"spot_{name}", at=at, turn=(0, facing, 0))
