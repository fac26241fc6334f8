"""One human being put together: skinned pieces go in, one shaded and morphing body comes out."""
from dataclasses import dataclass

import numpy as np
from mathutils.bvhtree import BVHTree

from . import fields as F
from .face import MORPHS, expressions
from .figure import ARM, HEAD, KNUCKLE, THUMB_ROOT, WRIST, rigid
from .sculpt import sculpt
from .surface import Surface, join, rgb
from .vectors import X, frame, glow, mix, unit, vec


@dataclass
class Body:
    surface: Surface
    weights: np.ndarray
    morphs: np.ndarray


class Person:

    def __init__(self, figure, face):
        self.figure, self.face = figure, face
        self.always_holds = self.pastime = None
        self._pieces = []

    def wear(self, weights, *surfaces, morphs=None, shade=1.0):
        """`shade` is how much occlusion is baked in; at 0 the piece casts none either."""
        surface = join(surfaces)
        if morphs is None:
            morphs = np.zeros((len(surface.points), len(MORPHS), 3))
        self._pieces.append((surface, weights(surface.points), morphs, shade))

    def wear_on_head(self, *surfaces, weights=rigid("Head"), shade=1.0):
        self.wear(weights, join(surfaces).moved(HEAD), shade=shade)

    def wear_on_face(self, draw, weights=rigid("Head"), shade=0.0):
        surface, morphs = expressions(draw)
        self.wear(weights, surface.moved(HEAD), morphs=morphs, shade=shade)

    def add_head(self, hair):
        """`hair` is the field of whatever hides part of the scalp."""
        face = self.face
        skin = face.head(self.figure.neck, hair)
        self.wear_on_face(lambda look: skin, self.figure.head_weights, shade=0.6)
        self.wear_on_face(lambda look:
                          (face.eye_white(look) + face.eyelids(look)).paired() + face.mouth(look))
        self.wear_on_face(lambda look: face.eye_iris(look, 1), rigid("EyeR"))
        self.wear_on_face(lambda look: face.eye_iris(look, -1).mirrored(), rigid("EyeL"))
        self.wear_on_face(face.eyebrow, rigid("BrowR"))
        self.wear_on_face(lambda look: face.eyebrow(look).mirrored(), rigid("BrowL"))

    def add_arms(self, sleeve):
        """Bare arms and hands, from just inside a sleeve of the given length."""
        girth = 0.03 + self.figure.arm * 0.055
        palm = F.ball((WRIST + 0.14, 0, 0), (0.15, girth + 0.022, 0.135))
        fingers = [
            F.limb([(KNUCKLE - 0.03, 0.005, z * 0.9), (KNUCKLE + reach / 2, 0.003, z * 1.14),
                    (KNUCKLE + reach, -0.012, z * 1.3)], [girth, girth, girth * 0.88])
            for z, reach in ((0.105, 0.19), (0.033, 0.21), (-0.039, 0.19), (-0.108, 0.14))
        ]
        thumb = F.limb(
            [THUMB_ROOT, THUMB_ROOT + (0.06, -0.02, 0.1), THUMB_ROOT + (0.14, -0.03, 0.16)],
            [girth * 1.5, girth * 1.15, girth])
        shape = F.blend(0.035, F.blend(0.06, self.figure.bare_arm(), palm), F.blend(0, *fingers),
                        thumb)
        arm = sculpt(shape, self.face.skin, 640 - 120 * sleeve, [F.behind(X * (sleeve - 0.08), -X)],
                     cell=0.011, evenness=0.0015)
        arm = arm.tinted(
            rgb(self.face.skin) * (1, 0.72, 0.68),
            lambda p: 0.7 * glow(p, vec(KNUCKLE + 0.2, 0, 0), 0.35))
        self.wear(self.figure.arm_weights, arm.moved(self.figure.shoulder, ARM).paired())

    def body(self):
        surfaces, weights, morphs, shades = zip(*self._pieces)
        solid = join([surface for surface, shade in zip(surfaces, shades) if shade])
        surface = join(surfaces)
        strength = np.repeat(shades, [len(each.points) for each in surfaces])
        receives = strength > 0
        shadow = strength[receives] * _occlusion(solid, surface.points[receives],
                                                 surface.normals[receives])
        surface.colours[receives] *= mix(1, vec(0.42, 0.27, 0.32), shadow[:, None])
        surface.points = self.figure.stretched(surface.points)
        return Body(surface, _strongest_four(np.vstack(weights)), np.vstack(morphs))


def _strongest_four(weights):
    np.put_along_axis(weights, np.argsort(weights, axis=1)[:, :-4], 0, axis=1)
    return weights / weights.sum(axis=1, keepdims=True)


def _occlusion(solid, points, normals, rays=48, reach=0.35):
    """Back faces cast nothing, or vertices buried in another piece would stain what shows."""
    tree = BVHTree.FromPolygons(solid.points.tolist(), solid.faces.tolist())
    spread, spin = np.sqrt((np.arange(rays) + 0.5) / rays), np.arange(rays) * 2.39996
    fan = np.column_stack([np.sqrt(1 - spread**2), spread * np.cos(spin), spread * np.sin(spin)])
    shadow = np.zeros(len(points))
    for i, (point, normal) in enumerate(zip(points, normals)):
        start = (point + normal * 0.015).tolist()
        for ray in (fan @ frame(normal, unit((0.01, 0.8, 0.6))).T).tolist():
            _, wall, _, distance = tree.ray_cast(start, ray, reach)
            if wall is not None and wall.dot(ray) < 0:
                shadow[i] += 1 - (distance / reach)**2
    return np.minimum(1.3 * shadow / rays, 1)
