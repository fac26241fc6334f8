"""Solves a pose, given as targets for the hips, hands and feet, into turns of the bones.

A pose maps control names to arrays. Controls of a side end in R or L and are always written as
for the right side, so x means outward. Arm controls move with the chest.

hips        offset of the hips
pelvis, chest, head   (pitch, yaw, roll), each on top of the one before
tools       how far each of the book, the spoon and the mallet is out
face        weights of the morphs: blink, smile, angry, open
gaze        (right, up, crossed), from -1 to 1
brows       lift of (right, left)
wrist       from the shoulder
elbow       which way it points
point, thumb   where the straight fingers and the thumb side of the hand look
grip        curl of (index, other fingers, thumb)
foot        offset of the foot
sole        (pitch, yaw): tiptoe is positive
"""
import numpy as np

from .figure import ANKLE_HEIGHT, ARM, ELBOW, PARENTS, WRIST
from .vectors import MIRROR, X, Y, Z, euler, frame, length, ramp, turn, unit, vec

_FLIPS = {"R": np.eye(3), "L": np.diag(MIRROR)}
_HEEL, _TOE = vec(0, -ANKLE_HEIGHT, -0.18), vec(0, -ANKLE_HEIGHT, 0.4)


def _bend(root, target, upper, lower, pole):
    """Directions of two bones reaching for a target, and the axis of the joint between them."""
    axis = unit(target - root)
    # Easing into full stretch keeps the joint from snapping straight.
    reach, easy = length(target - root), (upper + lower) * 0.97
    if reach > easy:
        slack = upper + lower - easy
        reach = easy + slack * np.tanh((reach - easy) / slack) * 0.98
    reach = max(reach, 0.3)
    along = (reach**2 + upper**2 - lower**2) / (2 * reach)
    out = unit(pole - axis * (pole @ axis))
    joint = axis * along + out * np.sqrt(max(upper**2 - along**2, 0))
    return unit(joint), unit(axis * reach - joint), np.cross(out, axis)


def _arm(pose, side, collar_length):
    """Turns of one arm's bones, each relative to its parent, as if it were the right arm."""
    wrist = pose["wrist" + side]
    collar = euler(0, -14 * ramp(wrist[2], 0.2, 1.1), 24 * ramp(wrist[1], -0.5, 1.1))
    shoulder = (collar - np.eye(3)) @ X * collar_length
    upper, lower, hinge = _bend(shoulder, wrist, ELBOW, WRIST - ELBOW, pose["elbow" + side])
    arm, forearm = (frame(bone, np.cross(hinge, bone)) for bone in (upper, lower))
    hand = frame(pose["point" + side], pose["thumb" + side])
    # The forearm takes half of the hand's twist, so that the wrist does not wring thin.
    local = forearm.T @ hand
    twist = np.degrees(np.arctan2(local[2, 1] - local[1, 2], local[1, 1] + local[2, 2]))
    forearm = forearm @ turn(X, twist * 0.5 * ramp(abs(twist), 180, 130))
    index, fingers, thumb = pose["grip" + side]
    curl = -ARM[:, 2]
    return {
        "Collar": collar,
        "Arm": collar.T @ arm @ ARM.T,
        "Forearm": ARM @ arm.T @ forearm @ ARM.T,
        "Hand": ARM @ forearm.T @ hand @ ARM.T,
        "Index": turn(curl, 78 * index),
        "IndexTip": turn(curl, 88 * index),
        "Fingers": turn(curl, 78 * fingers),
        "FingerTips": turn(curl, 88 * fingers),
        "Thumb": turn(ARM @ vec(0.9, 0.55, -0.2), 72 * thumb)
    }


def _leg(pose, side, joints):
    flip = _FLIPS[side]
    pelvis = flip @ euler(*pose["pelvis"]) @ flip
    hip = joints["Hips"] + flip @ pose["hips"] + pelvis @ (joints["ThighR"] - joints["Hips"])
    pitch, yaw = pose["sole" + side]
    foot = euler(pitch, yaw)
    pivot = _TOE if pitch > 0 else _HEEL
    ankle = joints["FootR"] + pose["foot" + side] + euler(0, yaw) @ pivot - foot @ pivot
    upper, lower, hinge = _bend(hip, ankle, length(joints["ShinR"] - joints["ThighR"]),
                                length(joints["FootR"] - joints["ShinR"]),
                                pelvis @ euler(0, yaw) @ Z)
    thigh, shin = (frame(bone, hinge) @ frame(-Y, X).T for bone in (upper, lower))
    return {"Thigh": pelvis.T @ thigh, "Shin": thigh.T @ shin, "Foot": shin.T @ foot}


def solve(pose, joints):
    """Returns each bone's turn relative to its parent, and the offsets of the bones that slide."""
    turns = {bone: np.eye(3) for bone in PARENTS}
    turns.update(Hips=euler(*pose["pelvis"]), Spine=euler(*pose["chest"] / 2),
                 Chest=euler(*pose["chest"] / 2), Neck=euler(*pose["head"] * 0.4),
                 Head=euler(*pose["head"] * 0.6))
    offsets = {"Hips": pose["hips"], "Belly": np.zeros(3)}
    right, up, crossed = pose["gaze"]
    for (side, flip), lift in zip(_FLIPS.items(), pose["brows"]):
        limbs = {
            **_arm(pose, side, joints["ArmR"][0] - joints["CollarR"][0]),
            **_leg(pose, side, joints)
        }
        turns.update({bone + side: flip @ each @ flip for bone, each in limbs.items()})
        turns["Eye" + side] = euler(-9 * up, 9 * (right - crossed * flip[0, 0]))
        offsets["Brow" + side] = vec(0, 0.045, -0.018) * lift
    return turns, offsets


def place(bone, turns, offsets, joints):
    """Where a bone's joint ends up, and how the bone is turned there."""
    parent = PARENTS[bone]
    if not parent:
        return joints[bone] + offsets[bone], turns[bone]
    origin, rotation = place(parent, turns, offsets, joints)
    return origin + rotation @ (joints[bone] - joints[parent]), rotation @ turns[bone]
