"""Icons and previews of the current scene, in a cartoon light close to the game's."""

import json
from contextlib import contextmanager
from math import cos, sin, tau
from pathlib import Path
from tempfile import TemporaryDirectory

import bpy
import numpy
from mathutils import Vector

from .palette import PLUM
from .space import point_to_blender, rotation


def shot(size=256, yaw=30, pitch=15, focus=None, span=None, margin=1.12, show=(), hide=()):
    """Renders an RGBA array. Yaw 0 sees the front and 90 the model's right side.

    The view is `span` wide about `focus`, or else fits what is visible. Nodes that start inactive
    are left out unless `show` names them.
    """
    scene = bpy.context.scene
    for node in scene.objects:
        node.hide_render = not _is_shown(node, show, hide)
    toward_camera = point_to_blender(rotation((-pitch, yaw, 0)) @ Vector((0, 0, 1)))
    view = toward_camera.to_track_quat("Z", "Y")
    centre, extent = _fit(view)
    camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    camera.data.type, camera.data.ortho_scale = "ORTHO", span or max(extent.xy) * margin
    distance = extent.length * 2
    camera.data.clip_start, camera.data.clip_end = distance / 100, distance * 3
    camera.location = (point_to_blender(focus) if focus else centre) + toward_camera * distance
    camera.rotation_euler = view.to_euler()
    scene.collection.objects.link(camera)
    scene.camera = camera
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.use_denoising = 12, False
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = 0, 24
    scene.render.film_transparent = True
    scene.render.resolution_x = scene.render.resolution_y = size
    scene.view_settings.view_transform = "Standard"
    scene.render.dither_intensity = 0
    with _cartoon_light(view @ Vector((-0.45, 0.7, 0.55))), TemporaryDirectory() as folder:
        scene.render.filepath = f"{folder}/shot.png"
        bpy.ops.render.render(write_still=True)
        pixels = numpy.array(bpy.data.images.load(scene.render.filepath).pixels[:])
    bpy.data.objects.remove(camera)
    return pixels.reshape(size, size, 4)


def icon(path, size, outline=0.018, **view):
    """Writes a transparent PNG with the interface's outline."""
    pixels = shot(size, **view)
    offsets = [(round(outline * size * sin(tau * i / 24)),
                round(outline * size * cos(tau * i / 24))) for i in range(24)]
    backing = numpy.ones_like(pixels) * [*(byte / 255 for byte in bytes.fromhex(PLUM[1:])), 1]
    backing[..., 3] = numpy.max([numpy.roll(pixels[..., 3], o, (0, 1)) for o in offsets], 0)
    # What is see-through shows white behind it, not the dark outline.
    inside = numpy.min(
        [numpy.roll(pixels[..., 3], o, (0, 1))
         for o in ((2, 2), (2, -2), (-2, 2), (-2, -2))], 0) > 0.05
    backing[inside, :3] = 1
    save(path, _over(pixels, backing))


def contact_sheet(path, shots, columns=4, background=(0.8, 0.72, 0.62, 1)):
    """Writes equally large shots as a grid."""
    shots = shots + [shots[0] * 0] * (-len(shots) % columns)
    rows = [numpy.hstack(shots[i:i + columns]) for i in range(0, len(shots), columns)]
    grid = numpy.vstack(rows[::-1])
    save(path, _over(grid, numpy.ones_like(grid) * background))


def save(path, pixels):
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    image = bpy.data.images.new("saved", pixels.shape[1], pixels.shape[0], alpha=True)
    image.pixels.foreach_set(pixels.astype(numpy.float32).ravel())
    image.filepath_raw, image.file_format = str(path), "PNG"
    image.save()


def _over(top, bottom):
    above = top[..., 3:]
    below = bottom[..., 3:] * (1 - above)
    colour = (top[..., :3] * above + bottom[..., :3] * below) / numpy.maximum(above + below, 1e-6)
    return numpy.dstack((colour, above + below))


def _is_shown(node, show, hide):
    active = node.name in show or json.loads(node.get("object", "{}")).get("active", True)
    parent_shown = not node.parent or _is_shown(node.parent, show, hide)
    return active and parent_shown and node.name not in hide


def _fit(view):
    graph = bpy.context.evaluated_depsgraph_get()
    nodes = [
        node.evaluated_get(graph) for node in bpy.context.scene.objects
        if node.type == "MESH" and not node.hide_render
    ]
    to_view = view.inverted()
    points = numpy.array([
        to_view @ (node.matrix_world @ vertex.co) for node in nodes for vertex in node.data.vertices
    ])
    low, high = Vector(points.min(0)), Vector(points.max(0))
    return view @ ((low + high) / 2), high - low


@contextmanager
def _cartoon_light(sun):
    """Makes every material emit its own shaded colour, which renders free of noise."""
    added = [(m, _shade(m, sun)) for m in bpy.data.materials if m.use_nodes]
    yield
    for material, nodes in added:
        for node in nodes:
            material.node_tree.nodes.remove(node)


def _shade(material, sun):
    tree, added = material.node_tree, []

    def add(kind, *inputs, **settings):
        node = tree.nodes.new("ShaderNode" + kind)
        added.append(node)
        for name, value in settings.items():
            setattr(node, name, value)
        for socket, value in zip(node.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return node

    def source(name):
        socket = tree.nodes["Principled BSDF"].inputs[name]
        return socket.links[0].from_socket if socket.links else socket.default_value

    colour, geometry = source("Base Color"), add("NewGeometry").outputs
    if material.name.split("_")[0] in ("Lit", "Fill"):
        facing = add("VectorMath", geometry["Normal"], sun, operation="DOT_PRODUCT").outputs[1]
        lit = add("MapRange", facing, -0.35, 0.95).outputs[0]
        light = add("MixRGB", lit, (0.42, 0.38, 0.52, 1), (1.12, 1.08, 1, 1)).outputs[0]
        colour = add("MixRGB", 1, colour, light, blend_type="MULTIPLY").outputs[0]
    alpha = source("Alpha")
    if material.use_backface_culling:
        alpha = add("Math", alpha, geometry["Backfacing"], operation="SUBTRACT").outputs[0]
    surface = add("MixShader", alpha,
                  add("BsdfTransparent").outputs[0],
                  add("Emission", colour).outputs[0])
    add("OutputMaterial", surface.outputs[0], target="CYCLES").is_active_output = True
    return added
