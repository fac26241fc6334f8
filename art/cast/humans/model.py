"""Puts a person into the scene: the skinned body, what hangs on its bones, and the clips."""
from dataclasses import dataclass

import numpy as np
from mathutils import Matrix
from mathutils.bvhtree import BVHTree

from kit import scene
from kit.mesh import Mesh
from kit.rig import Rig, morph_clip

from . import fighting, held, pastimes
from .face import MORPHS
from .figure import ARM, BONES, HEAD, PARENTS, TOOLS
from .motion import RATE
from .posing import solve
from .stances import Stances
from .vectors import MIRROR, X, Y, Z, facing, unit, vec

MAX_TRIANGLES = 8000
SPOT_GAP = 0.2
STOWED_SCALE = 0.01
COMMON = {
    "Idle": pastimes.idle,
    "Idle_1": pastimes.stretch,
    "Take_book": pastimes.take_book,
    "Walk": fighting.walk,
    "Chase": fighting.chase,
    "Angry": fighting.angry,
    "Attack_3_high": fighting.swat_high,
    "Attack_3_low": fighting.swat_low,
    "Attack_1_High": fighting.spray_high,
    "Attack_1_Low": fighting.spray_low,
    "Stun": fighting.stun,
    "Dead": fighting.dead
}
ROUTINE = {
    "Look_out": pastimes.look_out,
    "Warm_hands": pastimes.warm_hands,
    "Think": pastimes.think,
    "Stir": pastimes.stir,
    "Dance": pastimes.dance,
    "Hammer": pastimes.hammer
}
BATHROOM = {"Brush_teeth": pastimes.brush_teeth, "Sing": pastimes.sing}


@dataclass
class _SmoothMesh(Mesh):
    """Keeps the normals of the sculpted shape, which are smoother than those of its triangles."""
    normals: list = None

    def corner_normals(self):
        return [[self.normals[i] for i in face] for face in self.faces]


def _degrees(rotation):
    return np.degrees(Matrix(rotation.tolist()).to_euler("ZXY")).tolist()


def _rig_pose(turns, offsets, pose):
    return {
        **{tool + ".scale": max(1, out / STOWED_SCALE)
           for tool, out in zip(TOOLS, pose["tools"])},
        **{bone: _degrees(each)
           for bone, each in turns.items() if bone not in TOOLS},
        **{bone + ".at": each.tolist()
           for bone, each in offsets.items()}
    }


class Model:

    def __init__(self, person):
        scene.reset()
        self.figure, self.joints = person.figure, person.figure.joints()
        self.pastime = person.pastime
        self.stances = Stances(self.figure)
        self.rig = Rig({bone: (PARENTS[bone], self.joints[bone].tolist()) for bone in BONES})
        self.clips = {
            name: make(self.stances)
            for name, make in {
                **COMMON,
                **(BATHROOM if person.pastime else ROUTINE)
            }.items()
        }
        body = person.body()
        self.body = self._skin(body)
        self.triangles = len(body.surface.faces)
        self._hold("Swatter", held.swatter(), tilt=0.6, active=False)
        scene.node("Nozzle", parent=self._hold("SprayCan", held.spray_can(), active=False),
                   at=held.NOZZLE)
        if person.always_holds:
            self._hold(*person.always_holds, tilt=0.45)
        else:
            for bone, tool, tilt in zip(TOOLS, (held.book, held.spoon, held.mallet), (0, 0, 0.5)):
                self._hold("Held" + bone, tool().scale(STOWED_SCALE), tilt, bone)
        self._mark(body.surface)

    def _skin(self, body):
        surface = body.surface
        mesh = _SmoothMesh(surface.points.tolist(), surface.faces.tolist(),
                           [(*c, 1) for c in surface.colours.tolist()],
                           [{bone: w
                             for bone, w in zip(BONES, row) if w > 1e-3}
                            for row in body.weights.tolist()], normals=surface.normals.tolist())
        morphs = {
            name: Mesh((surface.points + body.morphs[:, i]).tolist())
            for i, name in enumerate(MORPHS)
        }
        return self.rig.skin(scene.node("Body", mesh, morphs=morphs))

    def _attach(self, name, bone, at, rotation, mesh=None, **scene_data):
        # The game tints the body's material, which must leave what the hand holds alone.
        node = scene.node(name, mesh, "Lit_Held", at=at.tolist(), turn=_degrees(rotation),
                          **scene_data)
        return self.rig.attach(node, bone)

    def _hold(self, name, mesh, tilt=0.0, bone="HandR", **scene_data):
        """`tilt` leans the thing from the thumb towards the knuckles, as a handle lies."""
        self.triangles += sum(len(face) - 2 for face in mesh.faces)
        return self._attach(name, bone, self.joints[TOOLS[0]],
                            facing(ARM @ vec(1, 0, -tilt), ARM @ vec(tilt, 0, 1)), mesh,
                            **scene_data)

    def _mark(self, surface):
        joints = self.joints
        head = self.figure.stretched(HEAD[None])[0]
        self._attach("HeadPoint", "Head", head + Z * 0.4, np.eye(3))
        tree = BVHTree.FromPolygons(surface.points.tolist(), surface.faces.tolist())
        forearm = joints["ForearmR"] + ARM @ X * 0.42
        spots = [("ForearmL", forearm * MIRROR, ARM @ vec(0, 1, 0.5) * MIRROR),
                 ("ForearmR", forearm, ARM @ vec(0, 1, -0.5)), ("Head", head, vec(-0.68, -0.2,
                                                                                  0.7)),
                 ("ShinR", joints["ShinR"] - Y * 0.24, vec(1, 0, -0.35)),
                 ("Chest", joints["ArmL"] + X * 0.12, vec(-0.15, 0.9, -0.5))]
        for number, (bone, inside, outward) in enumerate(spots, 1):
            outward = unit(outward)
            skin = np.array(tree.ray_cast(inside + outward * 0.7, -outward)[0])
            self._attach(f"SuckSpot{number}", bone, skin + outward * SPOT_GAP, facing(-outward))

    def animate(self):
        for name, clip in self.clips.items():
            frames = clip.frames(self.joints)
            poses = [_rig_pose(*frame) for frame in frames]
            self.rig.clip(name, clip.seconds, lambda time: poses[round(time * RATE)], rate=RATE,
                          channels=poses[0], tolerance=0.003)
            self._face_clip(name, clip)
        self._face_clip("Face_Angry", self.clips["Angry"])
        # The game lays the smile over a bather's pastime, so there it is that pastime's own face.
        self._face_clip("Face_Smile", self.clips.get(self.pastime) or pastimes.beam(self.stances))

    def _face_clip(self, name, clip):
        morph_clip(self.body, name,
                   {time: dict(zip(MORPHS,
                                   clip.pose(time)["face"]))
                    for time in clip.times()})

    def show(self, pose):
        """Holds a pose, for pictures."""
        self.rig.pose(_rig_pose(*solve(pose, self.joints), pose))
        for name, weight in zip(MORPHS, pose["face"]):
            self.body.data.shape_keys.key_blocks[name].value = weight
