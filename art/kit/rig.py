"""Skeletons and clips.

A pose maps "bone" to a turn in degrees, "bone.at" to an offset and "bone.scale" to a scale, all
along the model's own axes at rest, however the bone points. What a pose leaves out is at rest.
"""

import bpy
from mathutils import Matrix, Vector

from .space import matrix_to_blender, point_to_blender, smoothstep, transform, triple


class Rig:

    def __init__(self, bones, name="Rig"):
        """`bones` maps a name to (parent, head) or (parent, head, tail), parents first.

        A bone without a tail has the model's axes in the game.
        """
        self.object = bpy.data.objects.new(name, bpy.data.armatures.new(name))
        bpy.context.scene.collection.objects.link(self.object)
        bpy.context.view_layer.objects.active = self.object
        bpy.ops.object.mode_set(mode="EDIT")
        edited = self.object.data.edit_bones
        for bone_name, (parent, head, *tail) in bones.items():
            bone = edited.new(bone_name)
            bone.head = point_to_blender(head)
            bone.tail = point_to_blender(tail[0]) if tail else bone.head + Vector((0, 0, 0.05))
            bone.parent = edited[parent] if parent else None
        bpy.ops.object.mode_set(mode="OBJECT")

    def skin(self, node):
        """Lets the bones deform a node whose mesh was bound to them."""
        node.modifiers.new("Skin", "ARMATURE").object = self.object
        node.parent = node.parent or self.object
        return node

    def attach(self, node, bone):
        """Hangs a parentless node on a bone, leaving it where it is."""
        rest = self.object.data.bones[bone]
        tail = rest.matrix_local @ Matrix.Translation((0, rest.length, 0))
        node.parent, node.parent_type, node.parent_bone = self.object, "BONE", bone
        node.matrix_basis = tail.inverted() @ node.matrix_basis
        return node

    def pose(self, pose):
        """Holds a pose, for pictures. Export first: a model is written as it stands."""
        for bone in self.object.pose.bones:
            bone.matrix_basis = self._basis(bone.name, pose)

    def clip(self, name, seconds, pose_at, bones=None, rate=30, channels=None, tolerance=0):
        """Samples pose_at(time) into a clip that keys `bones` (all of them by default).

        To keep a big rig's file small, `channels` lists the only pose keys to write, and samples
        within `tolerance` of a straight line between their neighbours are dropped.
        """
        count = max(1, round(seconds * rate))
        times = [seconds * i / count for i in range(count + 1)]
        poses = [pose_at(time) for time in times]
        action = bpy.data.actions.new(name)
        for bone in bones or self.object.data.bones.keys():
            places, turns, scales = zip(*(self._basis(bone, pose).decompose() for pose in poses))
            for before, turn in zip(turns, turns[1:]):
                if turn.dot(before) < 0:
                    turn.negate()
            for suffix, path, values in ((".at", "location", places), (".scale", "scale", scales),
                                         ("", "rotation_quaternion", turns)):
                if channels is None or bone + suffix in channels:
                    kept = _corners(values, 0, count, tolerance) + [count]
                    _key(action, f'pose.bones["{bone}"].{path}', [times[i] for i in kept],
                         [values[i] for i in kept])
        _store(self.object, name, action)

    def _basis(self, bone, pose):
        axes = self.object.data.bones[bone].matrix_local.to_3x3().to_4x4()
        change = transform(pose.get(bone + ".at", (0, 0, 0)), pose.get(bone, (0, 0, 0)),
                           pose.get(bone + ".scale", 1))
        return axes.inverted() @ matrix_to_blender(change) @ axes


def morph_clip(node, name, keys):
    """A clip of a node's morph weights; `keys` maps times to {morph: weight}."""
    action = bpy.data.actions.new(name)
    for morph in node.data.shape_keys.key_blocks.keys()[1:]:
        _key(action, f'key_blocks["{morph}"].value', list(keys),
             [(weights.get(morph, 0), ) for weights in keys.values()])
    _store(node.data.shape_keys, name, action)


def blend(first, second, amount):
    return {
        key: _value(first, key) * (1 - amount) + _value(second, key) * amount
        for key in {*first, *second}
    }


def layered(*poses):
    """Adds poses up: turns and offsets are summed and scales multiplied."""
    result = {}
    for pose in poses:
        for key in pose:
            below, above = _value(result, key), _value(pose, key)
            result[key] = below * above if key.endswith(".scale") else below + above
    return result


def keyed(keys):
    """A pose_at function that eases through {time: pose}."""
    times = sorted(keys)

    def pose_at(time):
        for start, end in zip(times, times[1:]):
            if time <= end:
                return blend(keys[start], keys[end], smoothstep(start, end, time))
        return keys[times[-1]]

    return pose_at


def _value(pose, key):
    return triple(pose.get(key, 1 if key.endswith(".scale") else 0))


def _corners(values, first, last, tolerance):
    """Indices from `first` up to `last` of the evenly timed samples that a curve needs."""

    def error(i):
        t = (i - first) / (last - first)
        return max(
            abs(a + (b - a) * t - v) for a, b, v in zip(values[first], values[last], values[i]))

    if not tolerance or last - first < 2:
        return list(range(first, last))
    worst = max(range(first + 1, last), key=error)
    if error(worst) < tolerance:
        return [first]
    return _corners(values, first, worst, tolerance) + _corners(values, worst, last, tolerance)


def _key(action, path, times, values):
    if all(abs(a - b) < 1e-5 for value in values for a, b in zip(value, values[0])):
        times, values = (times[0], times[-1]), (values[0], values[0])
    for index in range(len(values[0])):
        points = action.fcurves.new(path, index=index).keyframe_points
        points.add(len(times))
        for point, time, value in zip(points, times, values):
            point.co = time * bpy.context.scene.render.fps, value[index]
            point.interpolation = "LINEAR"


def _store(owner, name, action):
    """The exporter makes one clip of all the tracks that share a name."""
    action.id_root = "KEY" if isinstance(owner, bpy.types.Key) else "OBJECT"
    track = (owner.animation_data or owner.animation_data_create()).nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)
    track.mute = True
