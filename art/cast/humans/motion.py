"""The vocabulary of clips: key poses, the curves through them, and what trails behind."""
from dataclasses import dataclass
from typing import Callable

import numpy as np
from mathutils import Matrix, Quaternion

from .posing import place, solve
from .vectors import euler, frame, hermite, length, ramp, unit, vec

RATE = 30
OPEN, RELAXED, FIST, POINTING, HOLDING = (-0.1, -0.08,
                                          -0.1), (0.18, 0.32,
                                                  0.25), (1, 1, 1), (0.1, 1, 1), (0.85, 0.85, 0.9)
# Seconds by which looser parts follow the body.
_LAG = {"head": 0.05, "pointL": 0.06, "thumbL": 0.06, "wristL": 0.025, "gaze": -0.06}


def pose(*bases, **controls):
    return {
        name: np.array(value, float)
        for layer in (*bases, controls) for name, value in layer.items()
    }


def arm(sides, wrist, point, palm=None, thumb=None, elbow=(0.6, -0.6, -0.6), grip=RELAXED):
    """Controls for the arms in `sides`. The hand's roll is given by its palm or its thumb."""
    thumb = np.cross(palm, point) if thumb is None else thumb
    controls = dict(wrist=wrist, point=unit(point), thumb=unit(thumb), elbow=unit(elbow), grip=grip)
    return {name + side: value for side in sides for name, value in controls.items()}


def nudged(base, **changes):
    return {**base, **{name: base[name] + change for name, change in changes.items()}}


def wave(time, period, phase=0.0):
    return np.sin(2 * np.pi * (time / period + phase))


def _curve(times, values):
    """A function of time that flows past the values without overshooting them."""
    values = np.array(values)
    rates = np.diff(values, axis=0) / np.diff(times)[:, None]
    product, total = rates[:-1] * rates[1:], rates[:-1] + rates[1:]
    slopes = np.zeros_like(values)
    slopes[1:-1] = np.divide(2 * product, total, out=np.zeros_like(total), where=product > 0)

    def at(time):
        i = np.clip(np.searchsorted(times, time) - 1, 0, len(times) - 2)
        span = times[i + 1] - times[i]
        t = np.clip((time - times[i]) / span, 0, 1)
        return hermite(values[i], slopes[i] * span, values[i + 1], slopes[i + 1] * span, t)

    return at


def _hand_turns(poses, side):
    """Quaternions, since blending the two directions flips the hand when they cross."""
    turns = [
        Matrix(frame(each["point" + side], each["thumb" + side]).tolist()).to_quaternion()
        for each in poses
    ]
    for before, turn in zip(turns, turns[1:]):
        if turn.dot(before) < 0:
            turn.negate()
    return turns


def through(keys):
    """A function of time through {time: pose}."""
    times = np.array(sorted(keys))
    poses = [keys[time] for time in times]
    curves = {name: _curve(times, [each[name] for each in poses]) for name in poses[0]}
    hands = {side: _curve(times, _hand_turns(poses, side)) for side in "RL"}
    reaches = {
        side: _curve(times, [[length(each["wrist" + side])] for each in poses])
        for side in "RL"
    }

    def at(time):
        result = {name: curve(time) for name, curve in curves.items()}
        for side in "RL":
            hand = np.array(Quaternion(unit(hands[side](time))).to_matrix())
            result["point" + side], _, result["thumb" + side] = hand.T
            # Hands travel on arcs about the shoulder rather than cutting across.
            result["wrist" + side] = unit(result["wrist" + side]) * reaches[side](time)
        return result

    return at


def blinking(face, time, blinks):
    shut = max((ramp(abs(time - at), 0.13, 0.02) for at in blinks), default=0)
    blink, smile, angry, gape = face
    # An angry lid is already part of the way down.
    return vec(blink + (1 - 0.22 * angry - blink) * shut, smile, angry, gape)


@dataclass
class Clip:
    seconds: float
    at: Callable
    loops: bool = True
    blinks: tuple = ()

    def pose(self, time):

        def sample(when):
            return self.at(when % self.seconds if self.loops else np.clip(when, 0, self.seconds))

        result = {**sample(time), **{name: sample(time - lag)[name] for name, lag in _LAG.items()}}
        return {**result, "face": blinking(result["face"], time, self.blinks)}

    def times(self):
        return [i / RATE for i in range(round(self.seconds * RATE) + 1)]

    def frames(self, joints):
        """(turns, offsets, pose) for every frame, the last one included."""
        poses = [self.pose(time) for time in self.times()]
        solved = [solve(each, joints) for each in poses]
        hair = self._trail(solved, joints, "Hair", vec(0, -0.3, -0.6), 110)
        belly = self._trail(solved, joints, "Belly", vec(0, 0, 0.3), 260)
        for (turns, offsets), (x, y, z), sag in zip(solved, np.tanh(hair * 5), belly):
            turns["Hair"] = euler(14 * (y - z), -12 * x, 12 * x)
            offsets["Belly"] = np.tanh(sag * 14) * 0.05
        return [(*each, given) for each, given in zip(solved, poses)]

    def _trail(self, solved, joints, bone, tip, stiffness):
        """How far a weight on a spring lags behind the tip of a bone, in the bone's own axes."""
        places = [place(bone, *each, joints) for each in solved]
        places = places[:-1] * 4 + places[:1] if self.loops else places
        position, velocity, lags = places[0][0] + places[0][1] @ tip, np.zeros(3), []
        for origin, rotation in places:
            target = origin + rotation @ tip
            velocity += ((target - position) * stiffness - velocity * 9) / RATE
            position = position + velocity / RATE
            lags.append(rotation.T @ (position - target))
        return np.array(lags[-len(solved):])
