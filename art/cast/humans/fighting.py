"""Getting about, attacking and being beaten."""
import numpy as np

from .motion import FIST, HOLDING, OPEN, Clip, arm, nudged, pose, through, wave
from .stances import CROSS
from .vectors import hermite, mix, ramp, vec

WALK_SPEED, CHASE_SPEED = 1.2, 1.8
SHOUT, DAZED = (0, 0, 0.75, 0.7), (0.42, 0, 0, 0.5)


def _steps(time, period, speed, contact, lift):
    """Feet that move back at `speed` while down, which is the share `contact` of a cycle."""
    stride, controls = speed * period * contact, {}
    for side, start in (("R", 0), ("L", 0.5)):
        phase = (time / period + start) % 1
        if phase < contact:
            t = phase / contact
            height, ahead = 0, stride * (0.5 - t)
            pitch = -18 * ramp(t, 0.25, 0) + 30 * ramp(t, 0.6, 1.1)
        else:
            t = (phase - contact) / (1 - contact)
            slope = -speed * period * (1 - contact)
            height, ahead = lift * np.sin(np.pi * t)**1.5, hermite(-stride / 2, slope, stride / 2,
                                                                   slope, t)
            pitch = mix(30 * ramp(1, 0.6, 1.1), -18, ramp(t, 0.15, 0.95))
        controls.update({"foot" + side: (0, height, ahead - 0.07), "sole" + side: (pitch, 3)})
    return controls


def walk(s):
    period = 4 / 3

    def at(t):
        swing, sway, bob = wave(t, period, 0.22), wave(t, period, -0.04), wave(t, period / 2, -0.33)
        return pose(s.stand, s.hanging("R", -0.62 * swing), s.hanging("L", 0.62 * swing),
                    _steps(t, period, WALK_SPEED, 0.58,
                           0.16), hips=(0.045 * sway, -0.035 + 0.04 * bob, 0),
                    pelvis=(2, -7 * swing, 3 * sway), chest=(1 - bob, 14 * swing, -5 * sway),
                    head=(-2 + 1.5 * bob, -6 * swing, 2.5 * sway))

    return Clip(period, at)


def chase(s):
    period = 0.8

    def at(t):
        swing, sway, bob = wave(t, period, 0.22), wave(t, period), wave(t, period / 2, -0.55)
        raised = arm("R", (0.6, 0.68 + 0.07 * bob, 0.36 - 0.16 * swing),
                     (0.1, 1, 0.75 - 0.3 * swing), thumb=(0.25, 0.8, -0.7 - 0.3 * swing),
                     elbow=(1, -0.5, 0.3), grip=HOLDING)
        pumping = arm("L", (s.clear + 0.08, -0.7 + 0.16 * swing, 0.3 + 0.42 * swing),
                      (-0.1, 0.7 * swing - 0.1, 1), palm=(-1, 0, 0), elbow=(0.4, -0.3, -1),
                      grip=FIST)
        return pose(s.stand, raised, pumping, _steps(t, period, CHASE_SPEED, 0.46,
                                                     0.34), face=(0, 0, 1, 0.15),
                    hips=(0.04 * sway, -0.11 + 0.06 * bob, 0.05), pelvis=(8, -8 * swing, 3 * sway),
                    chest=(7 - 2 * bob, 16 * swing, -4 * sway), head=(-14 + 3 * bob, -8 * swing, 0))

    return Clip(period, at)


def angry(s):

    def stomp(side, other, lean):
        shake = arm(side, (0.62, 0.55, 0.4), (0, 1, 0.1), palm=(-0.8, 0, -0.3),
                    elbow=(0.3, -1, -0.2), grip=FIST)
        up = pose(fuming, shake, s.fists(other), {
            "foot" + side: (0.12, 0.52, 0.22),
            "sole" + side: (-12, 16)
        }, hips=(-0.14 * lean, -0.03, 0), pelvis=(-3, 0, 6 * lean), chest=(-8, 6 * lean, 2 * lean),
                  head=(-8, 0, -6 * lean), face=SHOUT)
        return up, pose(fuming, hips=(0.05 * lean, -0.22, -0.05), chest=(20, -6 * lean, -3 * lean),
                        head=(-8, 0, 0), face=(0.6, 0, 1, 0))

    stiff = arm("RL", (s.clear + 0.25, -0.98, 0.22), (0.4, -0.8, 0.5), palm=(-1, -0.3, -0.2),
                elbow=(0, -0.5, -1), grip=FIST)
    fuming = pose(s.stand, stiff, hips=(0, -0.09, 0), chest=(10, 0, 0), head=(-8, 0, 0), face=CROSS,
                  footR=(0.1, 0, 0), footL=(0.1, 0, 0))
    roar = pose(
        fuming,
        arm("RL", (0.66, 0.68, 0.42), (0, 1, 0), palm=(-1, 0, 0.2), elbow=(0.5, -1, -0.1),
            grip=FIST), hips=(0, -0.02, 0.05), chest=(-12, 0, 0), head=(-6, 0, 0), face=SHOUT)
    (right_up, right_down), (left_up, left_down) = stomp("R", "L", 1), stomp("L", "R", -1)
    keys = through({
        0: fuming,
        0.3: right_up,
        0.38: right_up,
        0.5: right_down,
        0.65: fuming,
        0.9: left_up,
        0.98: left_up,
        1.1: left_down,
        1.25: fuming,
        1.55: roar,
        2.05: roar,
        2.4: fuming
    })

    def at(t):
        tremble = ramp(abs(t - 1.8), 0.4, 0.2) * wave(t, 0.2)
        return nudged(keys(t), wristR=(0, 0.07 * tremble, 0.05 * tremble),
                      wristL=(0, -0.07 * tremble, 0), head=(0, 8 * tremble, 0))

    return Clip(2.4, at)


def _swat(s, wound, passing, hit, past):
    coiled = nudged(wound, chest=(-3, 6, 0), hips=(0, 0.01, -0.03), footL=(0, 0.1, 0.12))
    rebound = nudged(past, hips=(0, 0.05, -0.04), chest=(-6, 6, 0), head=(0, 10, 0))
    returning = pose(s.ready, hips=(0.05, -0.08, 0.03), footL=(0.05, 0.14, 0.22), head=(0, -12, 0),
                     gaze=(-1, 0, 0))
    swing = pose({name: mix(coiled[name], hit[name], 0.5) for name in hit}, passing)
    return Clip(
        2,
        through({
            0: s.ready,
            0.24: wound,
            0.36: coiled,
            0.44: swing,
            0.5: hit,
            0.64: past,
            0.8: past,
            1.1: rebound,
            1.5: returning,
            1.75: pose(s.ready, head=(-4, 8, 0), gaze=(1, 0, 0)),
            2: s.ready
        }), loops=False, blinks=(1.25, ))


def swat_high(s):
    aiming = arm("L", (0.1, 0.15, 1.05), (0, 0.5, 1), palm=(0, -1, 0.5), grip=OPEN)
    wound = pose(
        s.ready, aiming,
        arm("R", (0.45, 0.85, -0.25), (0, 0.8, -0.6), thumb=(0.1, -0.4, -1), elbow=(1, 0.1, 0.6),
            grip=HOLDING), hips=(0.08, -0.05, -0.16), pelvis=(-4, 14, 0), chest=(-15, 22, 5),
        head=(2, -30, 0), gaze=(0, 0.8, 0), footL=(0.04, 0.12, 0.1))
    passing = arm("R", (0.3, 1.05, 0.35), (0, 1, -0.1), thumb=(0, 0.2, -1), elbow=(1, -0.2, 0.5),
                  grip=HOLDING)
    hit = pose(
        s.ready,
        arm("R", (0.15, 0.66, 0.95), (0.25, -0.15, 1), thumb=(0.05, 1, 0.15), elbow=(1, -0.8, 0),
            grip=HOLDING), hips=(0, -0.08, 0.26), pelvis=(4, -10, 0), chest=(8, -14, 4),
        head=(-20, 20, 0), face=SHOUT, gaze=(0, 0.5, 0), footL=(0.05, 0, 0.5), soleR=(28, 6))
    past = pose(
        hit,
        arm("R", (-0.12, -0.3, 1.08),
            (-0.2, -0.9, 0.5), thumb=(-0.2, 0.5, 1), elbow=(1, -0.6, -0.2), grip=HOLDING),
        s.hanging("L", -0.7), hips=(-0.05, -0.2, 0.32), pelvis=(8, -14, 0), chest=(18, -20, 0),
        face=CROSS, gaze=(0, 0, 0))
    return _swat(s, wound, passing, hit, past)


def swat_low(s):
    wound = pose(
        s.ready,
        arm("R", (1.0, -0.05, -0.3), (0.9, 0, -0.3), thumb=(-0.3, 0.2, -1),
            elbow=(0.2, -1, -0.4), grip=HOLDING),
        arm("L", (0.0, -0.35, 0.95), (-0.2, 0, 1), palm=(0, -1, 0),
            grip=OPEN), hips=(0.12, -0.3, -0.15), pelvis=(10, 20, 0), chest=(8, 32, 0),
        head=(4, -42, 0), gaze=(0, -0.8, 0), footL=(0.08, 0.08, 0.1))
    passing = arm("R", (1.0, -0.2, 0.5), (0.9, 0, 0.5), thumb=(0.5, 0.25, -0.9),
                  elbow=(0.2, -1, -0.4), grip=HOLDING)
    hit = pose(
        s.ready,
        arm("R", (0.25, -0.08, 0.98), (-0.7, 0.2, 0.7), thumb=(0.7, 0.55, 0.7), elbow=(0.5, -1, 0),
            grip=HOLDING), hips=(-0.05, -0.4, 0.16), pelvis=(16, -8, 0), chest=(12, -12, 0),
        head=(-12, 16, 0), face=SHOUT, gaze=(0, -0.6, 0), footL=(0.14, 0, 0.5), soleR=(22, 6))
    past = pose(
        hit,
        arm("R", (-0.42, -0.15, 1.02),
            (-1, 0, 0.15), thumb=(0.1, 0.45, 1), elbow=(0.6, -1, 0.2), grip=HOLDING),
        s.hanging("L", -0.8), hips=(-0.14, -0.36, 0.22), pelvis=(14, -20, 0), chest=(10, -32, 0),
        head=(-10, 30, 0), face=CROSS)
    return _swat(s, wound, passing, hit, past)


def _spray(s, aim, **stance):
    can = dict(point=(0.35, aim, 1), thumb=(0, 1, -aim), elbow=(0.8, -1, 0), grip=(0.4, 0.55, 0.5))
    shield = arm("L", s.by_face(0.36, -0.62, 0.62), (-0.75, 0.7, 0), palm=(0, 0, -1),
                 elbow=(0.7, -1, 0.3), grip=(0.1, 0.15, 0))
    cocked = pose(s.ready, arm("R", (0.4, -0.1, 0.45), **{
        **can, "point": (0, 0.6, 1)
    }), chest=(-5, 14, 0))
    firing = pose(s.ready, shield, arm("R", (0.35, aim * 0.95, 1.02), **can), face=(0.2, 0, 1, 0),
                  gaze=(0, aim * 1.5, 0), footR=(0.08, 0, 0.3), **stance)
    shaking = pose(s.ready, hips=(0, -0.08, 0.03), footR=(0.05, 0.1, 0.15))
    keys = through({
        0: s.ready,
        0.13: nudged(cocked, footR=(0, 0.1, 0.1)),
        0.3: firing,
        0.42: nudged(firing, wristR=(0, 0.05, -0.12), chest=(-4, 0, 0)),
        0.7: firing,
        4.1: firing,
        4.32: shaking,
        4.5: s.ready
    })

    def at(t):
        going = ramp(t, 0.3, 0.7) * ramp(t, 4.3, 3.9)
        sweep, rattle = going * wave(t, 1.2), going * wave(t, 0.2)
        return nudged(keys(t), chest=(0, 7 * sweep, 2 * sweep), head=(0, -4 * sweep, 0),
                      hips=(0.04 * sweep, 0, 0), wristR=(0.06 * sweep, 0.015 * rattle, 0),
                      pointR=(0.12 * sweep, 0.03 * rattle, 0))

    return Clip(4.5, at, loops=False, blinks=(1.6, 3.2))


def spray_high(s):
    return _spray(s, 0.5, hips=(0, -0.07, 0.05), chest=(-7, -12, 0), head=(-8, 10, 4))


def spray_low(s):
    return _spray(s, -0.08, hips=(0, -0.3, -0.06), pelvis=(12, 0, 0), chest=(9, -12, 0),
                  head=(-4, 10, 4))


def stun(s):

    def at(t):
        x, z = wave(t, 1), wave(t, 1, 0.25)
        late_x, late_z = wave(t, 1, -0.15), wave(t, 1, 0.1)
        limp = [
            arm(side, (s.clear + 0.3 + 0.14 * sign * late_x, -0.92, 0.2 + 0.18 * late_z),
                (0.3 + 0.4 * sign * x, -1, 0.3), palm=(-0.6, 0, -1), elbow=(0.6, 0, -1))
            for side, sign in (("R", 1), ("L", -1))
        ]
        return pose(s.stand, *limp, hips=(0.1 * x, -0.15 + 0.03 * wave(t, 2), 0.07 * z),
                    pelvis=(0, 8 * wave(t, 2), 4 * x), chest=(5 + 9 * late_z, 0, -13 * late_x),
                    head=(11 * wave(t, 1), 0, 15 * wave(t, 1, 0.25)), face=DAZED,
                    gaze=(0.6 * wave(t, 0.5), 0.6 * wave(t, 0.5, 0.25),
                          0.8), brows=(0.5 + 0.5 * x, 0.5 - 0.5 * x), footR=(0.12, 0, 0),
                    footL=(0.12, 0, 0), soleR=(0, -12), soleL=(0, -12))

    return Clip(2, at)


def dead(s):
    """The feet shoot forward, so that the body comes down centred on where it stood."""
    figure = s.figure
    depth = max(figure.chest[1], figure.seat[1])
    floor = depth + 0.06 - 1.65 - figure.taller
    heels = 1.74 + figure.taller

    def feet(height, ahead, pitch, stagger=0.0):
        return dict(footR=(0.2, height + stagger, ahead), footL=(0.26, height, ahead - 0.04),
                    soleR=(pitch, 18), soleL=(pitch, 24))

    struck = pose(s.stand, s.flung("RL", 0.2), hips=(0, -0.02, -0.08), chest=(-14, 0, 0),
                  head=(-20, 0, 0), face=(1, 0, 0, 1), brows=(1, 1))
    reeling = pose(s.stand, s.flung("R", -0.4), s.flung("L", 0.1), hips=(0.06, -0.16, 0.04),
                   chest=(12, 10, -8), head=(8, 0, -14), face=DAZED, gaze=(0, 0, 1), brows=(1, 0))
    tipping = pose(reeling, s.flung("RL", 0.55), hips=(0, -0.06, 0.05), pelvis=(-22, 0, 0),
                   chest=(-6, 0, 0), head=(6, 0, 0), footR=(0.08, 0.45, 0.85),
                   footL=(0.05, 0, 0.25), soleR=(-40, 10), soleL=(-25, 10), face=(0, 0, 0, 1),
                   brows=(1, 1))
    grasping = arm("RL", (0.8, -0.1, 0.7), (0.7, 0.2, 1), palm=(-0.3, -1, 0), elbow=(0.6, -0.3, -1),
                   grip=OPEN)
    # Palms down, which keeps the spots on the forearms clear of the floor.
    sprawl = arm("RL", (0.98, -0.6, 0.2 - depth), (1, -0.6, 0), palm=(0, 0, -1), elbow=(0.8, 1, 0))
    flying = pose(tipping, grasping, feet(1.2, 1.45, -75, 0.45), hips=(0, -0.2, 0.3),
                  pelvis=(-68, 0, 0), chest=(10, 0, 0), head=(16, 0, 0))
    landed = pose(flying, feet(1.05, 1.35, -100, 0.2), hips=(0, floor - 0.04, 0.42),
                  pelvis=(-92, 0, 0), chest=(3, 0, 0), head=(22, 0, 0), face=(1, 0, 0, 0.6))
    lying = pose(landed, sprawl, feet(0.02, heels, -68), hips=(0, floor, 0.42), pelvis=(-88, 0, 0),
                 head=(17, 16, 0), face=(0.4, 0.35, 0, 0.4), gaze=(0, 0, 1), brows=(1, 0.2))
    bounced = pose(landed, sprawl, feet(0.8, 1.6, -85, 0.3), hips=(0, floor + 0.14, 0.42),
                   pelvis=(-86, 0, 0), chest=(8, 0, 0))
    return Clip(
        2.4,
        through({
            0: s.stand,
            0.12: struck,
            0.45: reeling,
            0.75: tipping,
            0.97: flying,
            1.14: landed,
            1.3: bounced,
            1.52: pose(lying, head=(17, -14, 0)),
            1.66: nudged(lying, footR=vec(0, 0.16, 0), head=(0, -24, 0)),
            1.82: nudged(lying, head=(0, -10, 0)),
            2.3: lying,
            2.4: lying
        }), loops=False)
