"""Measures light at any list of points with Cycles.

Each point becomes one tiny triangle that owns one texel of a bake, so that lightmaps and vertex
colours share one path and no furniture needs unwrapping.
"""

from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Vector

LIFT = 0.012
OCCLUSION_REACH = 2.2
BAKE_WIDTH = 512


@dataclass
class Light:
    """A lamp at `at`; one with `size` is a panel that shines along `facing`."""

    at: tuple
    colour: tuple
    watts: float
    radius: float = 0.25
    size: tuple = None
    facing: tuple = None


@dataclass
class Readings:
    """One row a point. `buried` is the share of its view that is the inside of something."""

    buried: np.ndarray
    openness: np.ndarray
    key: np.ndarray
    lamps: np.ndarray
    sun: np.ndarray


def _mesh_object(name, points, triangles):
    # Game coordinates go in unchanged: light does not care which way is up.
    mesh = bpy.data.meshes.new(name)
    mesh.vertices.add(len(points))
    mesh.vertices.foreach_set("co", np.asarray(points, np.float32).ravel())
    mesh.loops.add(triangles.size)
    mesh.loops.foreach_set("vertex_index", triangles.astype(np.int32).ravel())
    mesh.polygons.add(len(triangles))
    mesh.polygons.foreach_set("loop_start", np.arange(0, triangles.size, 3, dtype=np.int32))
    mesh.polygons.foreach_set("loop_total", np.full(len(triangles), 3, np.int32))
    mesh.update()
    thing = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def _material(shader_type):
    material = bpy.data.materials.new(shader_type)
    material.use_nodes = True
    material.cycles.sample_as_light = False
    tree = material.node_tree
    shader = tree.nodes.new(shader_type)
    shader.inputs[0].default_value = (1, 1, 1, 1)
    tree.links.new(shader.outputs[0], tree.nodes["Material Output"].inputs[0])
    return material, tree, shader


def _painted_material():
    material, tree, shader = _material("ShaderNodeBsdfDiffuse")
    colour = tree.nodes.new("ShaderNodeAttribute")
    colour.attribute_name = "albedo"
    tree.links.new(colour.outputs["Color"], shader.inputs[0])
    return material


def _ranging_material():
    """Glows red from behind, and green the further away it is seen from."""
    material, tree, shader = _material("ShaderNodeEmission")
    reach = tree.nodes.new("ShaderNodeMapRange")
    reach.inputs["From Max"].default_value = OCCLUSION_REACH
    channels = tree.nodes.new("ShaderNodeCombineXYZ")
    tree.links.new(tree.nodes.new("ShaderNodeLightPath").outputs["Ray Length"], reach.inputs[0])
    tree.links.new(
        tree.nodes.new("ShaderNodeNewGeometry").outputs["Backfacing"], channels.inputs[0])
    tree.links.new(reach.outputs[0], channels.inputs[1])
    tree.links.new(channels.outputs[0], shader.inputs[0])
    return material


def _occluder(name, points, triangles, colours):
    thing = _mesh_object(name, points, triangles)
    albedo = thing.data.attributes.new("albedo", "FLOAT_VECTOR", "POINT")
    albedo.data.foreach_set("vector", np.asarray(colours, np.float32).ravel())
    thing.data.materials.append(None)
    return thing


def _probe_object(points, normals):
    count = len(points)
    height = -(-count // BAKE_WIDTH)
    across = np.cross(normals, np.where(np.abs(normals[:, :1]) < 0.9, [[1, 0, 0]], [[0, 1, 0]]))
    across /= np.linalg.norm(across, axis=1, keepdims=True)
    along = np.cross(normals, across)
    corners = np.array([(-0.4, -0.3), (0.4, -0.3), (0, 0.45)])
    spread = corners[None, :, :1] * across[:, None] + corners[None, :, 1:] * along[:, None]
    vertices = (points + normals * LIFT)[:, None] + spread * 0.01
    thing = _mesh_object("probes", vertices.reshape(-1, 3), np.arange(count * 3).reshape(-1, 3))
    texels = np.stack([np.arange(count) % BAKE_WIDTH, np.arange(count) // BAKE_WIDTH], 1) + 0.5
    uvs = (texels[:, None] + corners) / (BAKE_WIDTH, height)
    thing.data.uv_layers.new().data.foreach_set("uv", uvs.astype(np.float32).ravel())
    thing.visible_diffuse = thing.visible_shadow = False
    material, tree, _ = _material("ShaderNodeBsdfDiffuse")
    target = tree.nodes.active = tree.nodes.new("ShaderNodeTexImage")
    target.image = bpy.data.images.new("readings", BAKE_WIDTH, height, float_buffer=True)
    thing.data.materials.append(material)
    thing.select_set(True)
    bpy.context.view_layer.objects.active = thing
    return target.image


def _lamp(kind, colour, energy, at=(0, 0, 0), facing=None, **settings):
    data = bpy.data.lights.new(kind, kind)
    data.color, data.energy = colour, energy
    data.cycles.use_multiple_importance_sampling = False
    for name, value in settings.items():
        setattr(data, name, value)
    thing = bpy.data.objects.new(kind, data)
    thing.location = at
    if facing is not None:
        thing.rotation_euler = Vector(facing).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(thing)
    return thing


def _room_lamp(light):
    if light.size:
        return _lamp("AREA", light.colour, light.watts, light.at, light.facing,
                     size=max(light.size))
    return _lamp("POINT", light.colour, light.watts, light.at, shadow_soft_size=light.radius)


def _bake(image, count, lamps, samples, bounces=0):
    cycles = bpy.context.scene.cycles
    cycles.samples, cycles.diffuse_bounces = samples, bounces
    bpy.ops.object.bake(type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"}, margin=0)
    for lamp in lamps:
        bpy.data.objects.remove(lamp)
    pixels = np.empty(len(image.pixels), np.float32)
    image.pixels.foreach_get(pixels)
    return pixels.reshape(-1, 4)[:count, :3]


def measure(points, normals, furniture, shell, lights, key_direction, sun_direction):
    """Reads the light at `points`. `furniture` and `shell` are (points, triangles, colours).

    The key light passes through the shell, as it does for the things that move; the sun comes
    in by the windows only.
    """
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.sample_clamp_indirect = 2
    scene.world = bpy.data.worlds.new("outside")
    scene.world.cycles.sampling_method = "NONE"
    solids = [_occluder("furniture", *furniture), _occluder("shell", *shell)]
    image, count = _probe_object(points, normals), len(points)

    scene.world.color = (0, 0, 0)
    solids[0].data.materials[0] = solids[1].data.materials[0] = _painted_material()
    lamps = _bake(image, count, [_room_lamp(light) for light in lights], 32, bounces=1)
    sunlight = _lamp("SUN", (1, 1, 1), np.pi, facing=sun_direction, angle=0.035)
    sun = _bake(image, count, [sunlight], 6)[:, 0]

    scene.world.color = (0, 1, 0)
    solids[0].data.materials[0] = solids[1].data.materials[0] = _ranging_material()
    solids[1].visible_shadow = False
    key = _lamp("SUN", (0, 0, 1), np.pi, facing=key_direction, angle=0.4)
    buried, openness, key = _bake(image, count, [key], 32).T
    return Readings(buried, openness, key, lamps, sun)
