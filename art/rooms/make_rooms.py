"""The seven levels' rooms and the den."""

from importlib import import_module

import bpy

import model
import rules
from kit import scene

ROOMS = [
    "living_room", "den", "study", "bathroom_rose", "kitchen", "bathroom_blue", "bedroom",
    "workshop",
]

for name in scene.requested(ROOMS):
    room = import_module(f"layouts.{name}").layout()
    rules.check(room)
    model.build(room)
    scene.export(f"models/rooms/{name}.glb")
    meshes = [node.data for node in bpy.context.scene.objects if node.type == "MESH"]
    triangles = sum(len(face.vertices) - 2 for mesh in meshes for face in mesh.polygons)
    print(f"{name}: {triangles} triangles in {len(meshes)} nodes")
