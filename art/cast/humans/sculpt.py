"""Turns a distance field into a smooth surface with a given number of triangles."""
import bpy
import numpy as np

from . import fields
from .surface import Surface
from .vectors import X


def _bounds(field):
    step = 0.07
    probes = np.mgrid[-2:2:step, -1:5:step, -1.4:1.4:step].reshape(3, -1).T
    near = probes[field(probes) < step]
    return near.min(axis=0) - step, near.max(axis=0) + step


def _net(field, cell):
    """One vertex in each grid cell that the surface crosses, one quad on each edge it crosses."""
    low, high = _bounds(field)
    grid = np.stack(np.meshgrid(*(np.arange(a, b, cell) for a, b in zip(low, high)), indexing="ij"),
                    -1)
    inside = np.pad(field(grid.reshape(-1, 3)).reshape(grid.shape[:3]) < 0, 1)
    steps = np.eye(3, dtype=int)
    quads = []
    for axis in range(3):
        u, v = steps[(axis + 1) % 3], steps[(axis + 2) % 3]
        at = np.argwhere(np.diff(inside, axis=axis))
        quad = np.stack([at - u - v, at - v, at, at - u], axis=1)
        quads.append(np.where(inside[tuple(at.T)][:, None, None], quad, quad[:, ::-1]))
    cells, quads = np.unique(np.vstack(quads).reshape(-1, 3), axis=0, return_inverse=True)
    faces = quads.reshape(-1, 4)[:, [0, 1, 2, 0, 2, 3]]
    return Surface(fields.settle(field, low + (cells - 0.5) * cell), faces, (1, 1, 1))


def _decimate(surface, triangles, evenness):
    mesh = bpy.data.meshes.new("dense")
    mesh.from_pydata(surface.points.tolist(), [], surface.faces.tolist())
    dense = bpy.data.objects.new("dense", mesh)
    bpy.context.collection.objects.link(dense)
    # A uniform group makes long edges costly, which keeps enough rings for limbs to bend.
    dense.vertex_groups.new(name="even").add(range(len(mesh.vertices)), 0.5, "REPLACE")
    modifier = dense.modifiers.new("decimate", "DECIMATE")
    modifier.ratio = triangles / len(surface.faces)
    modifier.vertex_group, modifier.vertex_group_factor = "even", evenness
    light = dense.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    points = np.array([vertex.co for vertex in light.vertices])
    faces = [polygon.vertices[:] for polygon in light.polygons]
    bpy.data.objects.remove(dense)
    return points, faces


def sculpt(field, colour, triangles, keep=(), cell=0.025, symmetric=False, evenness=0.01):
    """The surface of `field`, without what lies outside any of the fields in `keep`."""
    dense = _net(field, cell)
    for region in [*keep, fields.behind(0, -X)] if symmetric else keep:
        dense = dense.split(region)[0]
    points, faces = _decimate(dense, triangles / (1 + symmetric), evenness)
    seam = abs(points[:, 0]) < 0.004
    points = fields.settle(field, points)
    if symmetric:
        points[seam, 0] = 0
    surface = Surface(points, faces, colour, fields.normals(field, points, cell))
    return surface.paired() if symmetric else surface
