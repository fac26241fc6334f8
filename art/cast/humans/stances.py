"""Poses that several clips share, fitted to a build."""
from .figure import HEAD
from .motion import FIST, HOLDING, OPEN, arm, pose
from .vectors import vec

CALM, HAPPY, CROSS = (0, 0.15, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0)


class Stances:

    def __init__(self, figure):
        self.figure = figure
        # How far out a hanging hand must be to clear the hips, and how far forward the belly is.
        self.clear = max(figure.seat[0], figure.waist[0]) + 0.22 - figure.shoulder[0]
        self.front = max(figure.waist[1] + figure.paunch, figure.chest[1] + figure.bust) + 0.05
        self.stand = pose(self.hanging("RL"), hips=(0, -0.012, 0), pelvis=(0, 0, 0),
                          chest=(0, 0, 0), head=(0, 0, 0), face=CALM, tools=(0, 0, 0),
                          gaze=(0, 0, 0), brows=(0, 0), footR=(0.03, 0, 0), footL=(0.03, 0, 0),
                          soleR=(0, 6), soleL=(0, 6))
        self.ready = pose(
            self.stand, self.fists("L"), hips=(0, -0.07, 0), chest=(6, 0, 0), head=(-4, 0, 0),
            face=CROSS, **arm("R", (0.3, -0.5, 0.6), (0, 0.1, 1), thumb=(0.1, 1, 0), grip=HOLDING))

    def to(self, x, y, z):
        """A wrist target for a point on the standing figure."""
        return vec(x, y, z) - self.figure.shoulder

    def by_face(self, *offset):
        return self.to(*HEAD + offset)

    def hanging(self, sides, swing=0.0):
        return arm(sides, (self.clear, -1.1 + 0.3 * swing**2 + 0.08 * swing, 0.1 + 0.55 * swing),
                   (0.1, -1, 0.2 + swing), palm=(-1, 0, -0.35), elbow=(0.35, 0, -1))

    def fists(self, sides):
        return arm(sides, (self.clear + 0.12, -0.8, 0.36), (0, -0.3, 1), palm=(-1, 0, 0),
                   elbow=(0.6, 0, -1), grip=FIST)

    def akimbo(self, sides):
        return arm(sides, self.to(self.figure.waist[0] + 0.27, 2.02, 0.02), (-0.55, -0.8, 0.2),
                   palm=(-0.2, 0, -1), elbow=(1, 0.1, -0.35), grip=FIST)

    def flung(self, sides, height):
        return arm(sides, (0.95, height, 0.3), (1, height + 0.3, 0.1), palm=(0, 0, 1),
                   elbow=(0.2, -1, -0.5), grip=OPEN)
