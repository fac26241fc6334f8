"""Hair and headwear, in head space. Places on the scalp are (degrees round, degrees up)."""
import numpy as np

from . import fields as F
from .sculpt import sculpt
from .surface import rgb, strand
from .vectors import X, Y, Z, ramp, spline, unit


def toward(places):
    yaw, pitch = np.radians(np.reshape(places, (-1, 2))).T
    return np.outer(np.sin(yaw) * np.cos(pitch), X) + np.outer(np.sin(pitch), Y) + np.outer(
        np.cos(yaw) * np.cos(pitch), Z)


def on_scalp(face, places, lift=0.0):
    rays = toward(places)
    return F.emerge(face.skull(), np.zeros(3), rays) + rays * np.reshape(lift, (-1, 1))


def scalp(face, thickness, forehead=0.36, nape=-0.36):
    """A close layer of hair that leaves the face and the ears free."""

    def hairline(p):
        angle = np.degrees(np.arctan2(abs(p[:, 0]), p[:, 2]))
        height = np.interp(angle, [0, 35, 62, 76, 86, 102, 122, 180],
                           [forehead, forehead - 0.03, 0.16, -0.03, 0.06, 0.04, nape + 0.1, nape])
        return (height - p[:, 1]) * 0.8

    return F.common(0.05, F.grown(face.skull(), thickness), hairline)


def curls(centres, radius):
    return F.blend(0.035, *(F.ball(centre, radius) for centre in centres))


def scatter(count):
    """Directions spread evenly over a sphere."""
    heights = 1 - (np.arange(count) + 0.5) * 2 / count
    return toward(np.column_stack([np.arange(count) * 137.508, np.degrees(np.arcsin(heights))]))


def mass(face, shape, colour, triangles, symmetric=True):
    """The part of a field that shows outside the skull."""
    return sculpt(shape, colour, triangles, [F.outside(F.grown(face.skull(), -0.025))], cell=0.018,
                  symmetric=symmetric, evenness=0.001)


def lock(face, places, widths, colour, lift=0.05, steps=6, flat=0.55):
    """A flattened tress that follows the scalp."""
    lifts = spline(lift, steps) if np.ndim(lift) else lift
    return strand(on_scalp(face, spline(places, steps), lifts), widths, colour, 6, flat=flat,
                  up=unit)


def glossy(hair, colour):
    """Adds the lighter band that catches the light round the crown."""
    return hair.tinted(rgb(colour), lambda p: 0.8 * ramp(abs(p[:, 1] - 0.4), 0.22, 0))
