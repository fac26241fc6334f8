"""What the humans do when nothing bothers them. Every clip loops."""
from .motion import FIST, HOLDING, OPEN, POINTING, Clip, arm, nudged, pose, through, wave
from .stances import HAPPY
from .vectors import mix, ramp, vec


def _breathing(at, period):

    def breathed(t):
        breath = wave(t, period)
        return nudged(at(t), chest=(-1.5 * breath, 0, 0), hips=(0, 0.008 * breath, 0),
                      head=(breath, 0, 0))

    return breathed


def _weight_on(side):
    """1 rests on the right leg and -1 on the left."""
    return dict(hips=(0.08 * side, -0.04, 0), pelvis=(0, 0, 4 * side), chest=(0, 0, -6 * side))


def beam(s):
    """The face that the game lays over every state without one of its own, lying beaten among
    them: a mild smile under heavy lids, which reads as content on the move and dazed on the floor.
    """
    return Clip(
        6, lambda t: pose(s.stand, face=(0.42, 0.1 + 0.2 * ramp(abs(t - 3.5), 1.6, 1), 0, 0.2)),
        blinks=(1.2, 4.9))


def idle(s):
    """Between attacks: hunting for the mosquito with narrowed eyes."""
    wary = pose(s.stand, s.fists("RL"), face=(0, 0, 0.8, 0))
    right = pose(wary, _weight_on(0.7), chest=(5, 10, -4), head=(-6, 24, 3), gaze=(1, 0.3, 0),
                 brows=(0.8, 0))
    left = pose(wary, _weight_on(-0.7), chest=(5, -10, 4), head=(-2, -24, -3), gaze=(-1, 0, 0),
                brows=(0, 0.8))
    return Clip(
        4,
        _breathing(
            through({
                0: wary,
                0.5: right,
                1.4: right,
                2.1: left,
                3.1: left,
                3.7: wary,
                4: wary
            }), 2), blinks=(1.7, 3.4))


def stretch(s):
    gathered = pose(
        s.stand,
        arm("RL", (0.3, -0.2, 0.5), (-0.1, 1, 0.3), palm=(-1, 0, 0), elbow=(0.6, -1, 0), grip=FIST),
        hips=(0, -0.1, 0), chest=(8, 0, 0), head=(8, 0, 0), face=(0.5, 0, 0, 0.3))
    tall = pose(
        s.stand,
        arm("RL", (0.55, 1.1, 0.05), (0.3, 1, -0.2), palm=(-0.5, 0, 1), elbow=(1, -0.2, 0),
            grip=FIST), hips=(0, 0.08, 0.06), chest=(-13, 0, 6), head=(-14, 0, 4),
        face=(1, 0, 0, 1), brows=(1, 1), soleR=(18, 6), soleL=(18, 6))
    opening = pose(s.stand, s.flung("RL", -0.1), chest=(-5, 0, 0), face=(1, 0, 0, 0.4))
    slumped = pose(s.stand, hips=(0, -0.08, 0), chest=(9, 0, 0), head=(7, 0, 0),
                   face=(0.55, 0.4, 0, 0))
    return Clip(
        4,
        through({
            0: s.stand,
            0.5: gathered,
            1.2: tall,
            2.1: pose(tall, chest=(-15, 0, -7), head=(-16, 0, -5), gripR=OPEN, gripL=OPEN),
            2.7: opening,
            3.2: slumped,
            4: s.stand
        }))


def take_book(s):
    pinch = (0.45, 0.45, 0.6)
    browsing = pose(s.stand, s.akimbo("L"),
                    arm("R", (0.15, 0.25, 0.95), (0, 0.5, 1), palm=(-0.6, -1, 0.4), grip=POINTING),
                    chest=(5, 6, 0), head=(-10, 6, 8), gaze=(0.6, 0.6, 0))
    reaching = pose(browsing, arm("R", (0.15, 0.72, 0.92), (0, 0.3, 1), palm=(-1, 0, 0),
                                  grip=OPEN), hips=(0, 0.09, 0.12), chest=(3, -12, 7),
                    head=(-20, 8, 0), soleR=(24, 6), soleL=(24, 6), brows=(1, 1), face=HAPPY)
    taken = pose(reaching, gripR=pinch, tools=(1, 0, 0))
    reading = pose(
        s.stand, _weight_on(-0.7), s.akimbo("L"), head=(14, 8, -4), gaze=(-0.5, -0.8, 0),
        tools=(1, 0, 0), face=(0.15, 0.4, 0, 0),
        **arm("R", s.to(0.5, 2.6, s.front + 0.5), (-1, 0.1, 0.25), thumb=(0.1, 1, 0.6), grip=pinch))
    pleased = pose(reading, head=(9, 14, 5), gaze=(0.7, -0.8, 0), brows=(1, 1), face=HAPPY)
    return Clip(
        5,
        through({
            0: browsing,
            0.3: nudged(browsing, hips=(0, -0.07, 0), wristR=(-0.15, 0, 0)),
            0.75: reaching,
            0.95: taken,
            1.6: reading,
            2.5: pose(reading, gaze=(0.7, -0.8, 0)),
            3.4: pleased,
            4.1: taken,
            4.3: reaching,
            5: browsing
        }), blinks=(1.4, 2.8))


def look_out(s):
    visor = arm("R", s.by_face(0.5, 0.16, 0.52), (-1, 0.3, 0.22), palm=(0, -1, 0.1),
                elbow=(1, -0.5, 0.3), grip=(0.1, 0.12, 0.1))
    peering = pose(s.stand, visor, s.akimbo("L"), head=(-3, 0, 0), brows=(0.6, 0.6))

    def at(t):
        scan = wave(t, 4) * (1.15 - 0.15 * wave(t, 4)**2)
        return pose(peering, hips=(0.07 * scan, -0.05, -0.06), pelvis=(7, 10 * scan, 0),
                    chest=(1, 20 * scan, -3 * scan), gaze=(wave(t, 4, 0.08), 0, 0))

    return Clip(4, _breathing(at, 2), blinks=(2, ))


def warm_hands(s):
    base = pose(s.stand, hips=(0, -0.12, -0.1), pelvis=(10, 0, 0), chest=(6, 0, 0), head=(-4, 0, 0),
                face=(0.3, 0.6, 0, 0))
    basking = pose(
        base,
        arm("RL", s.to(0.38, 2.45, s.front + 0.55), (0.15, 1, 0.55), palm=(0, -0.4, 1), grip=OPEN))
    rubbing = pose(
        base,
        arm("RL", s.to(0.1, 2.45, s.front + 0.25), (-0.1, 0.6, 1), palm=(-1, 0, 0),
            grip=(0.05, 0.05, 0)), face=(0.9, 0.8, 0, 0), head=(4, 0, 5))
    keys = through({
        0: basking,
        0.7: nudged(basking, hips=(0, 0, 0.05), head=(0, 0, -6)),
        1.4: basking,
        1.9: rubbing,
        3.4: rubbing,
        4: basking
    })

    def at(t):
        rub = wave(t, 1 / 3) * ramp(abs(t - 2.65), 0.9, 0.7)
        return nudged(keys(t), wristR=vec(0, 0.04, 0.07) * rub, wristL=vec(0, -0.04, -0.07) * rub,
                      chest=(0, 2 * rub, 0))

    return Clip(4, at)


def think(s):
    chin = arm("R", s.by_face(0.2, -0.86, max(0.5, s.front + 0.02)), (-0.35, 1, 0),
               palm=(-0.4, 0, -1), elbow=(0.5, -1, 0.4), grip=(0.4, 0.95, 0.4))
    musing = pose(s.stand, _weight_on(-1), chin, s.akimbo("L"), head=(-3, 8, -8), gaze=(0.8, 1, 0),
                  brows=(1, -0.3), face=(0.1, 0, 0.2, 0))
    doubting = pose(musing, head=(2, -8, 6), gaze=(-0.8, 0.8, 0), brows=(-0.3, 1))
    idea = pose(
        musing,
        arm("R", (0.45, 0.45, 0.5), (0, 1, 0), palm=(-0.4, 0, 1), elbow=(0.7, -1, 0.2),
            grip=(-0.1, 1, 1)), hips=(-0.04, 0, 0), chest=(-6, 0, 4), head=(-8, 0, 0),
        gaze=(0, 0, 0), brows=(1, 1), face=HAPPY)
    keys = through({
        0: musing,
        1.0: musing,
        1.5: doubting,
        2.4: doubting,
        2.55: nudged(doubting, hips=(0, -0.05, 0), head=(6, 0, 0)),
        2.8: idea,
        3.4: nudged(idea, wristR=(0, -0.08, 0)),
        4: musing
    })

    def at(t):
        tap = max(wave(t, 0.5), 0) * ramp(t, 2.5, 2.4)
        return nudged(keys(t), soleR=(-16 * tap, 0), gripR=(-0.25 * tap, 0, 0))

    return Clip(4, at, blinks=(1.25, 3.7))


def stir(s):

    def at(t):
        x, z = wave(t, 1), wave(t, 1, 0.25)
        spoon = arm("R", s.to(0.32 + 0.17 * x, 2.85,
                              s.front + 0.55 + 0.14 * z), (-0.6, 0.3 + 0.15 * z, 0.8),
                    thumb=(-0.2 * x, 1, -0.6), elbow=(1, -0.1, -0.3), grip=HOLDING)
        sniff = ramp(abs(t - 2), 0.8, 0.3)
        return pose(s.stand, spoon, s.akimbo("L"), hips=(-0.05 * x, -0.05, -0.03),
                    pelvis=(3, -3 * z, -3 * x), chest=(5 + 2 * z, 4 * x - 6, 4 * x),
                    head=(mix(14, -10, sniff), 4, 3 * x), gaze=(0, -0.8, 0),
                    face=(sniff, 0.7, 0, 0), tools=(0, 1, 0), brows=(sniff, sniff))

    return Clip(3, at, blinks=(0.5, ))


def dance(s):

    def groove(side, other, lean):
        up = arm(side, (0.7, 0.9, 0.25), (0.6, 1, 0.1), palm=(-0.3, 0, 1), elbow=(1, -0.6, 0),
                 grip=(-0.1, 1, 0.8))
        down = arm(side, (0.2, -0.4, 0.62), (-0.4, 0.4, 1), palm=(-1, -0.3, 0),
                   elbow=(1, -0.5, -0.2), grip=(0.3, 1, 0.8))
        base = pose(s.stand, s.akimbo(other), footR=(0.12, 0, 0), footL=(0.12, 0, 0), face=HAPPY)
        return (pose(base, down, hips=(-0.12 * lean, -0.08, 0), pelvis=(0, -10 * lean, -7 * lean),
                     chest=(7, -8 * lean, 10 * lean), head=(6, 0, -5 * lean)),
                pose(base, up, {"sole" + other: (26, 14)}, hips=(0.16 * lean, -0.03, 0),
                     pelvis=(0, 8 * lean, 9 * lean), chest=(-5, 6 * lean, -6 * lean),
                     head=(-10, 14 * lean, -8 * lean), gaze=(lean, 0.7, 0), brows=(1, 1)))

    right, left = groove("R", "L", 1), groove("L", "R", -1)
    keys = through(
        {beat * 0.4: each
         for beat, each in enumerate([*right, *right, *left, *left, right[0]])})
    return Clip(3.2, lambda t: nudged(keys(t), hips=(0, -0.045 + 0.045 * wave(t, 0.4, -0.25), 0)),
                blinks=(1.6, ))


def hammer(s):
    steady = arm("L", s.to(0.3, 2.3, s.front + 0.5), (-0.4, -0.1, 1), palm=(0, -1, 0),
                 grip=(0.35, 0.4, 0.4))
    struck = pose(
        s.stand, steady,
        arm("R", s.to(0.4, 2.6, s.front + 0.5), (-0.1, -0.7, 1), thumb=(0, 1, 0.7),
            grip=HOLDING), hips=(0, -0.12, -0.06), pelvis=(7, 0, 0), chest=(10, -6, 0),
        head=(12, 4, 0), gaze=(0, -1, 0), face=(0.6, 0, 0.4, 0), tools=(0, 0, 1))
    raised = pose(
        struck,
        arm("R", (0.5, 0.55, 0.42), (0, 1, 0.3), thumb=(0, 0.3, -1), elbow=(1, -0.6, 0.4),
            grip=HOLDING), hips=(0, -0.05, -0.06), chest=(0, 9, 3), head=(18, -6, 0),
        face=(0, 0, 0.4, 0))
    recoil = nudged(struck, wristR=(0, 0.14, -0.03), pointR=(0, 0.5, 0))
    blow = {
        0: recoil,
        0.38: raised,
        0.48: nudged(raised, wristR=(0, 0.06, -0.05)),
        0.6: struck,
        0.68: struck,
        0.8: recoil
    }
    return Clip(0.8, through(blow))


def brush_teeth(s):

    def at(t):
        scrub, sway = wave(t, 4 / 15) * (1 - 0.9 * ramp(abs(t - 2), 0.35, 0.15)), wave(t, 2)
        brush = arm("R", s.by_face(0.62 + 0.055 * scrub, -0.6 + 0.02 * wave(t, 4 / 15, 0.25), 0.64),
                    (-0.05, 1, 0.1), thumb=(-1, -0.42, -0.2), elbow=(0.8, -1, 0.2), grip=HOLDING)
        return pose(s.stand, _weight_on(0.7 * sway), brush, s.akimbo("L"),
                    head=(0, 1.5 * scrub, 2 * sway), face=(0.1, 1, 0, 0),
                    gaze=(0.6 * wave(t, 4), 0.3, 0), brows=(0.6 + 0.4 * sway, 0.6 - 0.4 * sway))

    return Clip(4, at, blinks=(1.1, 3.1))


def sing(s):
    microphone = arm("R", s.by_face(0.5, -1.12, s.front + 0.25), (-0.6, 0.25, 0.75),
                     thumb=(-0.05, 1, -0.6), elbow=(0.8, -1, 0), grip=HOLDING)
    heart = arm("L", s.to(0.45, 2.25, s.front + 0.1), (-1, 0.3, 0.1), palm=(0, 0, -1),
                elbow=(1, -0.6, 0), grip=(0.05, 0.1, 0))
    tender = pose(s.stand, _weight_on(1), microphone, heart, head=(4, 4, -7),
                  face=(0.5, 0.3, 0, 0.35), brows=(0.6, 0.6))
    offering = pose(tender, _weight_on(-1), s.flung("L", -0.3), head=(-3, -6, 7),
                    face=(0, 0.4, 0, 0.55), gaze=(-0.8, 0.2, 0))
    breath = pose(tender, s.flung("L", -0.55), hips=(0, -0.16, 0), pelvis=(4, 0, 0),
                  chest=(9, 0, 0), head=(4, 0, 0), face=(0, 0.3, 0, 0.15))
    high_note = pose(tender, s.flung("L", 0.7), hips=(0, 0.05, 0.08), pelvis=(-3, 0, 0),
                     chest=(-13, -6, -4), head=(-9, 0, 0), face=(1, 0, 0, 0.92), brows=(1, 1),
                     soleR=(14, 6), soleL=(14, 6))
    keys = through({
        0: tender,
        0.5: tender,
        1.5: offering,
        2.1: offering,
        2.7: breath,
        3.3: high_note,
        4.9: nudged(high_note, chest=(-3, 0, 5)),
        6: tender
    })

    def at(t):
        held_note = ramp(abs(t - 4.1), 1.1, 0.8)
        vibrato = held_note * wave(t, 0.2)
        return nudged(keys(t),
                      face=(0, 0, 0, 0.08 * vibrato + 0.15 * (1 - held_note) * wave(t, 0.5)),
                      pointL=(0, 0.08 * vibrato, 0), head=(0, 0, vibrato))

    return Clip(6, at)
