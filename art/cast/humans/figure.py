"""The shared skeleton, the body volumes of one build, and how skin follows the bones."""
from dataclasses import dataclass

import numpy as np

from . import fields as F
from .vectors import MIRROR, X, Z, glow, ramp, turn, vec

HEAD = vec(0, 3.56, 0.04)
HIP_HEIGHT, KNEE_HEIGHT, ANKLE_HEIGHT = 1.55, 0.88, 0.24
ELBOW, WRIST = 0.62, 1.2
KNUCKLE, MID_FINGER = WRIST + 0.235, WRIST + 0.345
THUMB_ROOT = vec(WRIST + 0.07, -0.02, 0.07)
# Arm space: x from the shoulder to the fingertips, y out of the back of the hand, z to the thumb.
ARM = turn(Z, -42)

FIST_CENTRE = (KNUCKLE - 0.03, -0.095, 0)
# Each tool has a bone in the right fist, which a clip scales up to bring the tool out.
TOOLS = ("Book", "Spoon", "Mallet")

_TRUNK = {
    "Hips": None,
    "Spine": "Hips",
    "Belly": "Spine",
    "Chest": "Spine",
    "Neck": "Chest",
    "Head": "Neck",
    "Hair": "Head"
}
_SIDE = {
    "Eye": "Head",
    "Brow": "Head",
    "Collar": "Chest",
    "Arm": "Collar",
    "Forearm": "Arm",
    "Hand": "Forearm",
    "Thumb": "Hand",
    "Index": "Hand",
    "IndexTip": "Index",
    "Fingers": "Hand",
    "FingerTips": "Fingers",
    "Thigh": "Hips",
    "Shin": "Thigh",
    "Foot": "Shin"
}
_PAIRS = {
    bone + side: parent + side if parent in _SIDE else parent
    for side in "LR" for bone, parent in _SIDE.items()
}
PARENTS = {**_TRUNK, **_PAIRS, **dict.fromkeys(TOOLS, "HandR")}
BONES = list(PARENTS)
_OTHER_SIDE = [BONES.index(b[:-1] + "LR"[b[-1] == "L"] if b[:-1] in _SIDE else b) for b in BONES]


def rigid(bone):
    """The weights of something fixed to one bone."""
    return lambda p: np.tile(np.eye(len(BONES))[BONES.index(bone)], (len(p), 1))


def _hand_over(weights, bone, share):
    """Gives a share of each vertex to a bone, or to other weights."""
    target = rigid(bone)(share) if isinstance(bone, str) else bone
    return weights + (target - weights) * share[:, None]


def _sided(right_weights):

    def weights(self, p, side=None):
        """`side` -1 or 1 puts every point on the left or the right, wherever it lies."""
        left = p[:, :1] < 0 if side is None else np.full((len(p), 1), side < 0)
        right = right_weights(self, np.where(left, p * MIRROR, p))
        return np.where(left, right[:, _OTHER_SIDE], right)

    return weights


@dataclass
class Figure:
    """A build. Widths are half widths; (width, depth) pairs describe the three trunk masses."""
    chest: tuple
    waist: tuple
    seat: tuple
    paunch: float = 0.0
    bust: float = 0.0
    arm: float = 0.14
    leg: float = 0.2
    neck: float = 0.15
    taller: float = 0.0

    def __post_init__(self):
        self.shoulder = vec(self.chest[0] * 0.88 + 0.06, 2.68, -0.02)
        self.stance = self.seat[0] * 0.5

    def on_arm(self, *point):
        return self.shoulder + ARM @ vec(*point)

    def on_leg(self, height, forward=0.0):
        return vec(self.stance, height, forward)

    def joints(self):
        trunk = {
            "Hips": (0, 1.65, 0),
            "Spine": (0, 1.95, 0),
            "Belly": (0, 2.0, 0.2),
            "Chest": (0, 2.35, 0),
            "Neck": (0, 2.92, -0.03),
            "Head": (0, 3.14, -0.02),
            "Hair": HEAD + (0, 0.3, -0.2)
        }
        right = {
            "Eye": HEAD + (0.13, 0.02, 0.29),
            "Brow": HEAD + (0.18, 0.22, 0.4),
            "Collar": (0.1, 2.68, -0.02),
            "Arm": self.shoulder,
            "Forearm": self.on_arm(ELBOW, 0, 0),
            "Hand": self.on_arm(WRIST, 0, 0),
            "Thumb": self.on_arm(*THUMB_ROOT),
            "Index": self.on_arm(KNUCKLE, 0, 0.1),
            "IndexTip": self.on_arm(MID_FINGER, 0, 0.1),
            "Fingers": self.on_arm(KNUCKLE, 0, 0),
            "FingerTips": self.on_arm(MID_FINGER - 0.01, 0, 0),
            "Thigh": self.on_leg(HIP_HEIGHT),
            "Shin": self.on_leg(KNEE_HEIGHT),
            "Foot": self.on_leg(ANKLE_HEIGHT)
        }
        joints = {**trunk, **dict.fromkeys(TOOLS, self.on_arm(*FIST_CENTRE))}
        for bone, at in right.items():
            joints.update({bone + "R": at, bone + "L": at * MIRROR})
        return dict(zip(BONES, self.stretched(np.array([joints[bone] for bone in BONES], float))))

    def stretched(self, points):
        """Everyone is modelled at one height, then the legs are lengthened or shortened."""
        return points + np.outer(np.clip((points[:, 1] - 0.4) / 1.1, 0, 1), (0, self.taller, 0))

    def trunk(self):
        masses = [
            F.ball((0, 2.5, -0.02), (self.chest[0], 0.42, self.chest[1])),
            F.ball((0, 2.05, self.paunch), (self.waist[0], 0.46, self.waist[1])),
            F.ball((0, 1.66, -0.02), (self.seat[0], 0.34, self.seat[1]))
        ]
        trunk = F.blend(0.2, *masses)
        if self.bust:
            bust = F.ball((0, 2.43, self.chest[1] - 0.14 + self.bust),
                          (self.chest[0] * 0.8, 0.19, 0.19))
            trunk = F.blend(0.14, trunk, bust)
        return F.blend(
            0.12, trunk,
            F.both_sides(F.limb([(0, 2.8, -0.03), self.shoulder], [0.15, self.arm * 0.9])))

    def arm_radius(self, along):
        return np.interp(
            along, [0, ELBOW, ELBOW + 0.16, WRIST],
            [self.arm * 1.08, self.arm * 0.86, self.arm * 0.94, 0.035 + self.arm * 0.33])

    def bare_arm(self, end=WRIST):
        """In arm space."""
        stops = [at for at in (0, ELBOW, ELBOW + 0.16) if at < end] + [end]
        return F.limb(np.outer(stops, X), self.arm_radius(stops))

    def leg_radius(self, height):
        return np.interp(height, [ANKLE_HEIGHT, 0.66, KNEE_HEIGHT, HIP_HEIGHT],
                         [self.leg * 0.52, self.leg * 0.8, self.leg * 0.76, self.leg * 1.15])

    def _spine_weights(self, p):
        height = p[:, 1]
        weights = _hand_over(rigid("Hips")(p), "Spine", ramp(height, 1.7, 2.1))
        weights = _hand_over(weights, "Chest", ramp(height, 2.05, 2.55))
        belly = glow(p, (0, 2.0, self.paunch + self.waist[1]), (0.6, 0.5, 0.5))
        return _hand_over(weights, "Belly", belly * min(1, self.paunch * 6))

    @_sided
    def arm_weights(self, p):
        along, _, across = ((p - self.shoulder) @ ARM).T
        weights = _hand_over(rigid("ArmR")(p), "ForearmR", ramp(along, ELBOW - 0.14, ELBOW + 0.14))
        weights = _hand_over(weights, "HandR", ramp(along, WRIST - 0.14, WRIST + 0.07))
        tip = ramp(along, MID_FINGER - 0.045, MID_FINGER + 0.03)
        fingers = _hand_over(_hand_over(rigid("FingersR")(p), "FingerTipsR", tip),
                             _hand_over(rigid("IndexR")(p), "IndexTipR", tip),
                             ramp(across, 0.065, 0.085))
        weights = _hand_over(weights, fingers, ramp(along, KNUCKLE - 0.05, KNUCKLE + 0.04))
        thumb = ramp(across - 0.45 * np.maximum(along - WRIST - 0.13, 0), 0.08, 0.15)
        return _hand_over(weights, "ThumbR", thumb * ramp(along, WRIST, WRIST + 0.08))

    @_sided
    def top_weights(self, p):
        weights = _hand_over(self._spine_weights(p), "CollarR",
                             glow(p, self.shoulder, (0.45, 0.45, 0.6)))
        along = (p - self.shoulder) @ ARM[:, 0]
        off_arm = F.placed(self.bare_arm(), self.shoulder, ARM)(p)
        share = ramp(along, -0.16, 0.2) * ramp(self.trunk()(p) - off_arm, -0.16, 0.12)
        return _hand_over(weights, self.arm_weights(p), share)

    @_sided
    def leg_weights(self, p):
        height = p[:, 1]
        leg = _hand_over(
            rigid("ThighR")(p), "ShinR", ramp(height, KNEE_HEIGHT + 0.16, KNEE_HEIGHT - 0.16))
        leg = _hand_over(leg, "FootR", ramp(height, 0.42, 0.24))
        apart = np.maximum(ramp(p[:, 0], 0, 0.16), ramp(height, 1.3, 1.1))
        return _hand_over(self._spine_weights(p), leg, ramp(height, 1.68, 1.2) * apart)

    def skirt_weights(self, p):
        thighs = _hand_over(rigid("ThighL")(p), "ThighR", ramp(p[:, 0], -0.3, 0.3))
        return _hand_over(self.top_weights(p), thighs, ramp(p[:, 1], 1.8, 1.2))

    def head_weights(self, p):
        throat = _hand_over(rigid("Chest")(p), "Neck", ramp(p[:, 1], 2.86, 3.0))
        return _hand_over(throat, "Head", ramp(p[:, 1] + 0.6 * np.maximum(p[:, 2], 0), 2.98, 3.16))


def swinging(root, reach):
    """Weights for hair that swings more the further it is from a point in head space."""
    return lambda p: _hand_over(rigid("Head")(p), "Hair", 1 - glow(p, HEAD + root, reach))
