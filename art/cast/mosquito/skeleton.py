"""Where the mosquito's joints are. Paired parts are given for the right side."""

from mathutils import Vector

from . import UNIT

HEAD = Vector((0, 5, 6))
EYE = Vector((3.6, 8.2, 8.6))
NOSE = Vector((0, 4, 11))
ANTENNA = Vector((3, 9, 5))
WING = Vector((2.2, 3, -0.8))
WAIST = Vector((0, -0.8, -2.6))
KNOT = Vector((0, 4.2, 0.4))
NOZZLE = Vector((5.8, 1.9, -6.6))
# Hip, knee and foot. The first pair are the arms.
LEGS = [[Vector(p) for p in leg]
        for leg in (((3, -1.5, 2.6), (6.4, -4, 3.6), (5, -5, 7.6)), ((2.4, -3, 1), (4.8, -7, 2.8),
                                                                     (3.4, -13, 1.4)),
                    ((2.6, -2.6, -1), (6.8, -6, -1), (7.2, -12.5, -3.4)),
                    )]

_SINGLE = {
    "Thorax": (None, (0, 0, 0)),
    "Head": ("Thorax", (0, 2, 3)),
    "Nose": ("Head", NOSE),
    "Daze": ("Head", EYE * Vector((0, 1, 1))),
    "Abdomen": ("Thorax", WAIST),
    "Scarf": ("Thorax", KNOT),
    "ScarfEnd": ("Scarf", KNOT + Vector((1, 1.5, -5))),
    "Exhaust": ("Thorax", NOZZLE * Vector((0, 1, 1))),
}
_PAIRED = {
    "Eye": ("Head", EYE),
    "Lid": ("Head", EYE),
    "Antenna": ("Head", ANTENNA),
    "Wing": ("Thorax", WING),
    "HindWing": ("Thorax", WING),
    **{f"Leg{i}": ("Thorax", leg[0])
       for i, leg in enumerate(LEGS)},
    **{f"Shin{i}": (f"Leg{i}", leg[1])
       for i, leg in enumerate(LEGS)},
}


def bones(unit=UNIT):
    result = {name: (parent, Vector(at) * unit) for name, (parent, at) in _SINGLE.items()}
    for side, sign in (("R", 1), ("L", -1)):
        for name, (parent, at) in _PAIRED.items():
            parent += side if parent in _PAIRED else ""
            result[name + side] = (parent, at * Vector((sign, 1, 1)) * unit)
    return result


def paired(right):
    """A right-hand part and its mirror image, each bound to the bones of its own side."""
    left = right.scale(-1, 1, 1)
    both = right + left
    both.weights = [{bone + (side if bone in _PAIRED else ""): w
                     for bone, w in weights.items()} for side in "RL" for weights in right.weights]
    return both


def bending(base, tip, amount):
    """Weights that pass from one bone to the next as `amount` goes from 0 to 1."""
    amount = min(1, max(0, amount))
    return {base: 1 - amount, tip: amount}
