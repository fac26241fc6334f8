"""Turns meshes into named nodes and writes the scene as a model."""

import json
import sys
from pathlib import Path

import bpy

from . import materials
from .space import matrix_to_blender, point_to_blender, transform

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PREVIEWS = Path(__file__).resolve().parents[1] / ".cache" / "previews"


def requested(names):
    """Those of `names` that `art/build recipe:a,b` asks for; all when it names none."""
    parts = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    unknown = [part for part in parts if part not in names]
    if unknown:
        raise ValueError(f"No such part: {unknown}. Parts: {list(names)}")
    return parts or list(names)


def reset():
    """Starts an empty scene."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 60


def node(name, mesh=None, material="Lit", parent=None, at=(0, 0, 0), turn=(0, 0, 0), morphs=None,
         uv=None, **scene_data):
    """Adds a node, which is an empty if it has no mesh, and returns its Blender object.

    `at` and `turn` are relative to the parent. `material` is a material or its name. `morphs`
    maps names to meshes with the same points, moved. `uv` maps a point to texture coordinates.
    Other keywords (active, layer, tag, components) go to the game's scene object.
    """
    result = bpy.data.objects.new(name, mesh and _mesh_data(name, mesh, material, uv))
    bpy.context.scene.collection.objects.link(result)
    result.parent = parent
    result.matrix_basis = matrix_to_blender(transform(at, turn))
    if scene_data:
        result["object"] = json.dumps(scene_data)
    if mesh:
        for index, weights in enumerate(mesh.weights):
            for bone, weight in weights.items():
                group = result.vertex_groups.get(bone) or result.vertex_groups.new(name=bone)
                group.add([index], weight, "REPLACE")
    if morphs:
        for morph, shape in {"Basis": mesh, **morphs}.items():
            key = result.shape_key_add(name=morph, from_mix=False)
            key.slider_max = 10
            key.data.foreach_set("co", [c for p in shape.points for c in point_to_blender(p)])
    return result


def box_collider(center, size):
    return {
        "type": "BoxCollider",
        "center": [round(c, 3) for c in center],
        "size": [round(c, 3) for c in size]
    }


def export(path, **options):
    """Writes the whole scene to assets/<path>. `options` go to Blender's glTF exporter."""
    target = ASSETS / path
    target.parent.mkdir(parents=True, exist_ok=True)
    defaults = dict(export_format="GLB", export_yup=True, export_extras=True,
                    export_force_sampling=False, export_frame_range=False,
                    export_morph_normal=False)
    bpy.ops.export_scene.gltf(filepath=str(target), **{**defaults, **options})


def _mesh_data(name, mesh, material, uv):
    data = bpy.data.meshes.new(name)
    # Blender's space is the mirror image of the game's, so every face is wound the other way.
    data.from_pydata([point_to_blender(p) for p in mesh.points], [],
                     [face[::-1] for face in mesh.faces])
    data.polygons.foreach_set("use_smooth", [True] * len(mesh.faces))
    data.use_auto_smooth = True
    data.normals_split_custom_set(
        [point_to_blender(n) for corners in mesh.corner_normals() for n in corners[::-1]])
    colours = data.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
    colours.data.foreach_set("color", [c for colour in mesh.colours for c in colour])
    data.color_attributes.active_color = colours
    data.color_attributes.render_color_index = 0
    if uv:
        coordinates = [c for face in mesh.faces for i in face[::-1] for c in uv(mesh.points[i])]
        data.uv_layers.new().data.foreach_set("uv", coordinates)
    data.materials.append(materials.material(material) if isinstance(material, str) else material)
    return data
