"""Turns light readings into vertex colours and into the textures of floor, walls and ceiling."""

from dataclasses import dataclass

import numpy as np

BURIED = 0.2
ENCLOSED = 0.5
SAMPLE_AREA = 0.03
MOST_SAMPLES_A_CORNER = 6
LAMP_GAIN = 1.7
SHOULDER = 0.75


@dataclass
class Mood:
    """A room's light. Directions are those in which the light travels."""

    sun_direction: tuple
    sun: tuple = (1.5, 1.15, 0.6)
    key_direction: tuple = (-0.33, -0.82, 0.47)
    key: tuple = (0.56, 0.49, 0.38)
    ambient: tuple = (0.76, 0.70, 0.68)
    crevice: tuple = (0.17, 0.10, 0.13)

    def soft_light(self, readings, normals):
        """All but the sunbeams, whose edges must stay out of the blur."""
        # What the key light misses gets more fill, so that no wall or ceiling looks grey,
        # and what it strikes gets less, so that its shadows show.
        from_key = normals @ np.array(self.key_direction)[:, None]
        ambient = np.array(self.ambient) * (1 + from_key * np.where(from_key > 0, 0.3, 0.42))
        ambient *= 1 + np.maximum(from_key, 0) * (0.06, 0, -0.14)
        openness = np.clip(readings.openness[:, None], 0, 1)**1.35
        return (ambient * openness + np.array(self.crevice) * (1 - openness) +
                readings.key[:, None] * self.key + readings.lamps * LAMP_GAIN)

    def sunbeams(self, readings):
        return readings.sun[:, None] * self.sun


def expose(colours):
    """Rolls highlights off, since the game has no tone mapping."""
    room = 1 - SHOULDER
    rolled = SHOULDER + room * np.tanh((colours - SHOULDER) / room)
    return np.where(colours > SHOULDER, rolled, np.maximum(colours, 0))


def face_normals(points, triangles):
    """Not normalised: each is twice as long as its triangle's area."""
    a, b, c = points[triangles].transpose(1, 0, 2)
    return np.cross(b - a, c - a)


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=1, keepdims=True), 1e-12)


class VertexSamples:
    """Points on the faces round each vertex.

    A vertex is often sunk into a neighbouring part, so it takes the mean of the samples that
    are in the open rather than the light at its own place.
    """

    def __init__(self, points, triangles):
        self._count, self._triangles = len(points), triangles
        faces = face_normals(points, triangles)
        area = np.linalg.norm(faces, axis=1) / 2
        self._small = area < 0.25
        smooth = np.zeros_like(points)
        np.add.at(smooth, triangles, faces[:, None])
        smooth = _unit(smooth)

        repeats = np.clip(area / SAMPLE_AREA, 1, MOST_SAMPLES_A_CORNER).astype(int)
        repeats[area < 1e-9] = 0
        face = np.repeat(np.arange(len(triangles)), repeats * 3)
        corner = np.arange(len(face)) % 3
        own, second, third = (triangles[face, (corner + step) % 3] for step in range(3))
        drift = np.random.default_rng(1).uniform(0.04, 0.26, (len(face), 2))
        drift[repeats[face] == 1] = 0.15
        self.points = (points[own] + drift[:, :1] * (points[second] - points[own]) + drift[:, 1:] *
                       (points[third] - points[own]))
        self.normals = _unit(smooth[own] + 0.3 * _unit(faces)[face])
        self.normals[np.linalg.norm(self.normals, axis=1) < 0.5] = (0, 1, 0)
        self._vertex, self._weight = own, (area[face]**0.7) / repeats[face]

    def gather(self, light, buried):
        """The light at each vertex, and which triangles lie wholly inside other parts."""
        exposed = np.bincount(self._vertex, buried < ENCLOSED, self._count) > 0
        weight = self._weight * (buried < BURIED)
        sums = np.zeros((self._count, 4))
        np.add.at(sums, self._vertex, np.column_stack([light * weight[:, None], weight]))
        for _ in range(4):
            hidden = sums[:, 3] == 0
            neighbours = np.zeros_like(sums)
            np.add.at(neighbours, self._triangles, sums[self._triangles].sum(1)[:, None])
            sums[hidden] = neighbours[hidden] * (0.8, 0.8, 0.8, 1)
        sums[sums[:, 3] == 0] = (0.4, 0.35, 0.35, 1)
        return sums[:, :3] / sums[:, 3:], ~exposed[self._triangles].any(1) & self._small


def texel_centres(size, per_unit):
    """Two grids of coordinates over a rectangle, with row 0 at the bottom."""
    counts = [max(2, round(side * per_unit)) for side in size]
    return np.meshgrid(*[(np.arange(n) + 0.5) * side / n for n, side in zip(counts, size)])


def _blur(image, sigma):
    reach = int(sigma * 3 + 1)
    taps = np.exp(-0.5 * (np.arange(-reach, reach + 1) / sigma)**2)
    for _ in range(2):
        padded = np.pad(image, ((reach, reach), (0, 0), (0, 0)), mode="edge")
        image = sum(tap * padded[i:i + len(image)] for i, tap in enumerate(taps / taps.sum()))
        image = image.transpose(1, 0, 2)
    return image


def smooth_open(light, is_open, sigma):
    """Blurs a lightmap, filling the texels under furniture from those beside them."""
    weighted = np.dstack([light * is_open[..., None], is_open])
    mixed = (_blur(weighted, sigma) + 1e-4 * _blur(weighted, 8) +
             1e-8 * np.array([0.3, 0.25, 0.25, 1]))
    return mixed[..., :3] / mixed[..., 3:]


def enlarge(image, shape):
    for count in shape:
        at = np.clip((np.arange(count) + 0.5) * len(image) / count - 0.5, 0, len(image) - 1)
        low = np.minimum(at.astype(int), len(image) - 2)
        share = (at - low)[:, None, None]
        image = (image[low] * (1 - share) + image[low + 1] * share).transpose(1, 0, 2)
    return image
