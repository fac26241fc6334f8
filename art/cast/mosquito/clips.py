"""The mosquito's clips. Loops last a whole number of wing beats."""

from math import cos, sin, tau

from kit.rig import keyed, layered

BEATS_PER_SECOND = 10
RATE = 4 * BEATS_PER_SECOND


def both(**turns):
    """A pose in which the left side mirrors the right."""
    return {
        name + side: (x, y * sign, z * sign)
        for name, (x, y, z) in turns.items() for side, sign in (("R", 1), ("L", -1))
    }


def wave(time, period, lag=0):
    return sin(tau * (time / period - lag))


def flap(time, sweep=1):
    front, hind = (sweep * wave(time, 1 / BEATS_PER_SECOND, lag) for lag in (0, 0.25))
    return both(Wing=(hind * 10, 0, front * 26), HindWing=(0, 0, hind * 22))


def dangle(time, period, amount=1):
    """A bob that everything loose follows a little late."""

    def late(lag, size):
        return wave(time, period, lag) * size * amount

    pose = {
        "Thorax.at": (0, late(0, 1.1), 0),
        "Head": (late(0.15, 3), 0, 0),
        "Abdomen": (late(0.25, 7), 0, 0),
        "Nose": (late(0.3, -3), 0, 0),
        **both(Antenna=(late(0.35, 11), 0, late(0.2, 7)))
    }
    for i in range(3):
        for side, lag in (("R", 0.2 + 0.1 * i), ("L", 0.38 + 0.1 * i)):
            pose[f"Leg{i}{side}"] = (late(lag, 9), 0, 0)
            pose[f"Shin{i}{side}"] = (late(lag + 0.15, 13), 0, 0)
    return pose


def flutter(time, period):
    return {
        "Scarf": (wave(time, period) * 7, wave(time, period, 0.2) * 10, 0),
        "ScarfEnd": (wave(time, period, 0.25) * 20, wave(time, period, 0.45) * 18, 0)
    }


def burn(time, length):
    return {"Exhaust.scale": (1, 1, length * (1 + 0.2 * wave(time, 0.1)))}


def blink(time, at):
    return both(Lid=(118 * max(0, 1 - abs(time - at) / 0.1), 0, 0))


def legs(hip, knee):
    return both(Leg1=(hip, 0, 0), Leg2=(hip, 0, 0), Shin1=(knee, 0, 0), Shin2=(knee, 0, 0))


KEEN = both(Lid=(40, 0, 30))
SHUT = both(Lid=(118, 0, 0))
CRUISE = layered({
    "Thorax": (14, 0, 0),
    "Head": (-14, 0, 0),
    "Abdomen": (-4, 0, 0)
}, legs(26, 22), both(Antenna=(-24, 0, 0), Wing=(0, 10, 0), Leg0=(25, 0, 0)))
BRAKE = layered(
    {
        "Thorax": (-32, 0, 0),
        "Thorax.at": (0, 1.5, 2),
        "Head": (20, 0, 0),
        "Abdomen": (-14, 0, 0),
        "Scarf": (35, 0, 0)
    }, legs(-30, -15), both(Antenna=(34, 0, 0), Wing=(0, -26, 0), Leg0=(-25, 20, 0)))
CLIMB = layered({
    "Thorax": (-28, 0, 0),
    "Head": (-4, 0, 0),
    "Scarf": (-15, 0, 0)
}, legs(30, 8), both(Antenna=(-20, 0, -10), Eye=(-14, 0, 0), Leg0=(-30, 0, 0)))
DIVE = layered({
    "Thorax": (36, 0, 0),
    "Head": (-8, 0, 0),
    "Abdomen": (10, 0, 0)
}, legs(20, 35), both(Antenna=(-30, 0, 0), Eye=(10, 0, 0), Wing=(0, 18, 10)))
CROUCH = layered({
    "Thorax.at": (0, -3.5, 0),
    "Thorax.scale": (1.12, 0.85, 1.05),
    "Head": (12, 0, 0)
}, both(Leg1=(0, 0, 35), Leg2=(0, 0, 35), Shin1=(0, 0, -35), Shin2=(0, 0, -35), Wing=(0, 0, 35)),
                 KEEN)
DART = layered(
    {
        "Thorax": (16, 0, 0),
        "Head": (-18, 0, 0),
        "Abdomen": (10, 0, 0),
        "Thorax.scale": (0.9, 0.9, 1.2),
        "Nose.scale": (1, 1, 1.25)
    }, legs(52, 16), KEEN,
    both(Antenna=(-58, 0, 8), Wing=(0, 36, -6), HindWing=(0, 28, 0), Leg0=(110, 0, 0)))
# Clinging to skin that lies 20 ahead of the origin.
PERCH = layered(
    {
        "Thorax": (-38, 0, 0),
        "Thorax.at": (0, -4, 4),
        "Head": (38, 0, 0),
        "Abdomen": (40, 0, 0)
    },
    both(Leg0=(20, 22, 0), Shin0=(10, 0, 0), Leg1=(-46, 0, 8), Leg2=(-44, 0, 4), Wing=(0, 26, 6),
         HindWing=(0, 20, 0)))
WIND_UP = layered(PERCH, KEEN, {"Thorax.at": (0, 1, -7), "Head": (-26, 0, 0)})
DAZED = layered(
    both(Lid=(34, 0, -6), Antenna=(20, 0, -38), Leg0=(-30, 30, 30), Leg1=(0, 0, 35),
         Leg2=(0, 0, 35)), {
             "EyeR": (-12, -18, 0),
             "EyeL": (14, 18, 0),
             "Nose": (14, 18, 0)
         })
# The game pitches a dead mosquito by 90 degrees; as much again lays it on its back.
KNOCKED_OUT = layered(
    {
        "Thorax": (90, 0, 0),
        "Head": (12, 0, 14),
        "Nose": (32, 0, 0),
        "Abdomen": (14, 0, 0),
        "Daze.at": (0, 0, 3.3)
    },
    both(Eye=(80, 0, 0), Antenna=(-30, 0, -40), Wing=(0, 0, -14), Shin1=(30, 0, -30),
         Shin2=(30, 0, -35)))


def airborne(pose_at, period, flame=1, bob=1):
    return lambda t: layered(pose_at(t), flap(t), dangle(t, period, bob), flutter(t, period / 2),
                             burn(t, flame))


def hover(time):
    """Now and then it looks back over its shoulder, so that the player sees its face."""
    peek = layered(
        {
            "Thorax": (0, 52, -5),
            "Head": (-6, 72, -8),
            "Abdomen": (0, -14, 0),
            "EyeR": (0, 26, 0),
            "EyeL": (0, 26, 0),
            "Leg0R": (-50, 70, 0)
        }, both(Wing=(0, 0, -14)))
    aside = {"Thorax": (0, -8, 3), "Head": (0, -32, 7), "EyeR": (0, -15, 0), "EyeL": (0, -15, 0)}
    look = keyed({
        0: {},
        1.6: {},
        2: peek,
        3: peek,
        3.5: {},
        4.4: {},
        4.8: aside,
        5.4: aside,
        6: {}
    })
    sway = {"Thorax": (0, 0, 3 * wave(time, 3)), "Abdomen": (0, 8 * wave(time, 3, 0.2), 0)}
    return layered(look(time), sway, blink(time, 0.8), blink(time, 2.6), blink(time, 4.4))


def cruise(time):
    return layered(CRUISE, {
        "Thorax": (0, 0, 5 * wave(time, 1.2)),
        "Abdomen": (0, 9 * wave(time, 1.2, 0.2), 0)
    })


def sting(time):
    pose = keyed({
        0: {},
        0.25: WIND_UP,
        0.35: WIND_UP,
        0.45: layered(PERCH, KEEN, {"Thorax.at": (0, 0, 1.5)}),
        0.7: PERCH
    })(time)
    return layered(pose, flap(time, max(0, 1 - time / 0.7)), burn(0, 0.2))


def suck(time):
    gulp, swallow = wave(time, 0.4), wave(time, 0.4, 0.3)
    return layered(
        PERCH, flap(time, 0.14), flutter(time, 0.8), burn(0, 0.2),
        both(Lid=(54 + 6 * gulp, 0, 4), Antenna=(12 * swallow, 0, -9 * gulp)), {
            "Thorax.at": (0, 0, 0.7 * gulp),
            "Head.scale": (1 + 0.06 * gulp, 1, 1),
            "Nose.scale": (1.25 + 0.3 * gulp, 1.25 + 0.3 * gulp, 1),
            "Abdomen.scale": 1 + 0.05 * swallow,
            "Abdomen": (0, 9 * wave(time, 0.8), 0)
        })


def place(time):
    rummage = layered({"Head": (16, 50, 0), "Thorax": (0, 18, 0), "Leg0R": (0, 110, 0)})
    hold = layered({"Thorax": (-10, 0, 0), "Head": (16, 0, 0)}, both(Leg0=(-16, -10, 0)))
    put = layered({"Thorax": (24, 0, 0), "Thorax.at": (0, -3, 3)}, both(Leg0=(-12, -10, 0)))
    cheer = layered({"Thorax": (-14, 0, 0), "Thorax.at": (0, 2, 0)}, both(Leg0=(-50, 50, 30)))
    return keyed({
        0: {},
        0.4: rummage,
        0.85: rummage,
        1.2: hold,
        1.6: hold,
        2.1: put,
        2.2: put,
        2.45: cheer,
        2.7: {}
    })(time)


def tumble(axis):
    """One full turn, fast at first, that ends upright and dizzy."""

    def pose_at(time):
        angle = 360 * (1 - (1 - time / 0.5)**2)
        return layered(DAZED, flap(time, 0.5), dangle(time, 0.25),
                       {"Thorax": [angle * share for share in axis]})

    return pose_at


def get_hit(time):
    flat = layered(DAZED, SHUT, {"Thorax.scale": (1.45, 1.35, 0.4), "Thorax.at": (0, 0, -3)})
    reeling = layered(DAZED, {"Thorax": (-40, 0, 14), "Thorax.at": (0, 2, -5)}, legs(-30, -10))
    rebound = layered(reeling, {"Thorax.scale": (0.9, 0.9, 1.2)})
    return keyed({0: {}, 0.08: flat, 0.28: flat, 0.42: rebound, 0.6: reeling})(time)


def dead(time):
    twitch = 22 * sin(tau * time * 5) * (1 + cos(tau * time / 2)) / 2
    pose = keyed({0: DAZED, 0.3: KNOCKED_OUT})(time)
    return layered(pose, {"Shin2R": (twitch, 0, 0), "Shin1L": (-twitch, 0, 0)}, burn(0, 0.02))


def wave_for_help(time):
    arms = both(Leg0=(-70, 45, 25 * wave(time, 0.4)))
    return layered(arms, flap(time), dangle(time, 1.2, 1.6), {"Head": (0, 0, 10 * wave(time, 1.2))})


CLIPS = {
    "Fly": (6, airborne(hover, 1.2, flame=0.6)),
    "FlyFront": (1.2, airborne(cruise, 0.6, bob=0.55)),
    "StopFly": (0.6, airborne(keyed({
        0: CRUISE,
        0.2: BRAKE,
        0.6: {}
    }), 1.2, flame=0.4)),
    "Take off": (0.6,
                 airborne(
                     keyed({
                         0: {},
                         0.15: CROUCH,
                         0.6: {},
                         0.33: layered(CLIMB, {"Thorax.at": (0, 4, 0)})
                     }), 0.6)),
    "FlyUpStart": (0.3, airborne(keyed({
        0: {},
        0.3: CLIMB
    }), 0.6)),
    "FlyUpLoop": (0.6, airborne(lambda t: CLIMB, 0.6, bob=0.6)),
    "FlyDownStart": (0.3, airborne(keyed({
        0: {},
        0.3: DIVE
    }), 0.6)),
    "FlyDownLoop": (0.6, airborne(lambda t: DIVE, 0.6, bob=0.6)),
    "Sting_Start": (0.7, sting),
    "Suck": (0.8, suck),
    "BurstSpeed": (0.4, airborne(lambda t: DART, 0.4, flame=1.6, bob=0.25)),
    "PlaceThing": (2.7, airborne(place, 0.9, flame=0.5, bob=0.4)),
    "StunLeft": (0.5, tumble((0, 0, 1))),
    "StunBack": (0.5, tumble((-1, 0, 0))),
    "GetHit": (0.6, get_hit),
    "Dead": (1, dead),
}


def scaled(pose, unit):
    """The pose with its offsets in game units."""
    return {
        key: [c * unit for c in value] if key.endswith(".at") else value
        for key, value in pose.items()
    }
