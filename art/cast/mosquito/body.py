"""The mosquito's head, chest, legs, belly and wings, in the colours of a skin."""

from math import cos, pi, radians, sin

from mathutils import Vector

from kit.mesh import Mesh, join
from kit.palette import BLOOD, INK, PINK, PLUM, WHITE, faded, mix, shade
from kit.shapes import anticlockwise, box, dome, ellipsoid, lathe, tube

from .skeleton import ANTENNA, EYE, HEAD, LEGS, NOSE, WAIST, WING, bending, paired

EYE_RADIUS = 3.8
HEAD_RADII = Vector((6.5, 5.6, 5.6))
BELLY_STRIPES = 7


def body(skin):
    chest = ellipsoid((4.3, 4.3, 4.6), skin.body, 12, 6).gradient(skin.light, skin.body)
    solid = (chest.bind("Thorax") + _head(skin) + _nose(skin) + skin.trim +
             paired(_antenna(skin) + join(_leg(skin, i) for i in range(len(LEGS)))))
    return solid.occluded(4, 0.45) + paired(_eye(skin))


def youngster(skin):
    """A whole captive in far fewer triangles, as several are seen at once and from afar."""
    tummy = ellipsoid(
        (4, 6, 4), skin.stripes[0], 8,
        6).banded(*((y, skin.stripes[i % 2]) for i, y in enumerate((-7, -3, 0, 3, 5.2))))
    eye = ellipsoid(3.5, WHITE, 8, 6) + dome((1.9, 0.8, 1.9), INK, 10, 2).turn(x=90).at(z=2.9)
    eye += dome((0.6, 0.3, 0.6), WHITE, 6, 1).turn(x=90).at(0.6, 0.7, 3.55)
    limbs = join((tube(leg, 0.5, skin.limbs, 3) +
                  ellipsoid(1.2, skin.shoes, 6, 3).at(*leg[-1])).bind(f"Leg{i}")
                 for i, leg in enumerate(LEGS))
    return (ellipsoid(4, skin.body, 8, 4).bind("Thorax") + _head(skin) + _nose(skin) +
            tummy.at(y=5).turn(x=-118).at(*WAIST).bind("Abdomen") +
            paired(eye.at(*EYE).bind("Eye") + limbs + _antenna(skin)))


def on_face(x, y, lift=0.05):
    """The point on the front of the head at an offset from its centre."""
    depth = max(0, 1 - (x / HEAD_RADII.x)**2 - (y / HEAD_RADII.y)**2)**0.5
    return HEAD + Vector((x, y, depth * HEAD_RADII.z + lift))


def _head(skin):
    skull = ellipsoid(HEAD_RADII, lambda p: mix(skin.body, skin.light, (p.z - p.y - 1) / 6), 16, 10)
    smile = tube(
        [on_face(x, y) for x, y in ((-2.9, -1.9), (-1.6, -3), (0, -3.35), (1.6, -3), (2.9, -1.9))],
        [0.2, 0.36, 0.42, 0.36, 0.2], PLUM, 4)
    cheek = dome((1.35, 0.45, 1), PINK, 8, 2).aim((0.7, -0.25, 0.7)).at(*on_face(4.4, -1.4, -0.2))
    return (skull.at(*HEAD) + smile + cheek.mirrored()).bind("Head")


def _nose(skin):
    path = [(0, 0, -0.6), (0, 0.1, 1.6), (0, 0, 5), (0, -0.5, 9), (0, -1, 12.5)]
    nose = tube(path, [1.7, 1.05, 0.7, 0.48, 0.16], skin.nose, 8)
    return nose.gradient(skin.nose, mix(skin.nose, BLOOD, 0.8), 2).at(*NOSE).bind("Nose")


def _eye(skin):
    latitudes = [radians(a) for a in (115, 88, 62, 41, 37, 25, 12, 0)]
    ball = lathe([(sin(a), cos(a)) for a in latitudes], WHITE, 14, caps=False)
    ball = ball.banded((cos(radians(41)), shade(skin.iris, 0.25)), (cos(radians(37)), skin.iris),
                       (cos(radians(25)), INK)).turn(x=92, y=3)
    glints = join(
        dome((r, 0.04, r), WHITE, 8, 1).at(y=0.995).aim(toward)
        for r, toward in ((0.19, (0.24, 0.26, 1)), (0.09, (-0.2, -0.3, 1))))
    lid = lathe([(0.95, -0.1), (1.09, -0.08), (1.09, 0.02), (0.95, 0.52), (0.55, 0.93), (0, 1.07)],
                skin.body, 12, caps=False).banded((-1, skin.limbs), (0.02, skin.body))
    # The crosses of a knocked-out mosquito wait inside the eye until their bone brings them out.
    cross = box((1.1, 0.2, 0.1), INK).turn(z=45).mirrored().at(z=0.2)
    parts = ((ball + glints).bind("Eye") + lid.turn(x=-74).turn(y=-9, z=-16).bind("Lid") +
             cross.bind("Daze"))
    return parts.scale(EYE_RADIUS).at(*EYE)


def _antenna(skin):
    path = [(0, -0.5, 0), (1, 3.4, -0.8), (2.6, 6.4, 0), (4.4, 7.6, 1.6)]
    stalk = tube(path, [0.5, 0.36, 0.3, 0.28], skin.limbs, 6, 2)
    return (stalk + skin.bobble.at(*path[-1])).at(
        *ANTENNA).bind(lambda p: bending("Head", "Antenna", (p.y - ANTENNA.y) / 7))


def _leg(skin, index):
    hip, knee, foot = LEGS[index]
    path = [hip, knee.lerp(hip, 0.2), knee.lerp(foot, 0.15), foot]
    limb = tube(path, [0.7, 0.55, 0.52, 0.42], skin.limbs).bind(
        lambda p:
        {f"Leg{index}" if (p - hip).length < (knee - hip).length * 0.92 else f"Shin{index}": 1})
    if index == 0:
        end = ellipsoid((1.2, 1.2, 1.4), WHITE, 8, 5)
    else:
        end = lathe([(1.15, -0.8), (1.25, -0.3), (1, 0.5), (0.45, 1)], skin.shoes, 8)
        end = end.banded((-1, WHITE), (-0.3, skin.shoes))
        end = end.warp(lambda p: (p.x, p.y, p.z * 1.5 + 0.55 * (1 - p.y))).turn(x=28, y=14)
    return limb + end.at(*foot).bind(f"Shin{index}")


def belly(skin, full):
    """The belly at a weight of its morph. A red sac hides just under the stripes, and the pale
    ones sink into it from the middle as the belly swells."""
    length, girth = 15 + 1.5 * full, 4.9 + 0.95 * full

    def ring(t, scale=1):
        return scale * girth * sin(pi * t**0.92)**0.72 if t < 1 else 0, t * length

    def stripe_of(point):
        return int(point.y / length * BELLY_STRIPES)

    halves = [i / (2 * BELLY_STRIPES) for i in range(1, 2 * BELLY_STRIPES + 1)]
    pale_middles = halves[2::4]
    outer = lathe([ring(t, 1 - 0.05 * full * (t in pale_middles)) for t in halves], WHITE, 14,
                  False)
    outer = outer.paint_faces(lambda p: skin.stripes[stripe_of(p) % 2])
    half, edge, middle = halves[0], 0.975 + 0.004 * full, 0.96 + 0.02 * full
    sac = join(
        lathe([ring(t - half, edge), ring(t, middle),
               ring(t + half, edge)], BLOOD, 14, caps=False) for t in pale_middles)
    # A heavy belly hangs, which also keeps it out of the jet pack and the camera's view.
    return (outer + sac).at(y=-1).turn(x=-118).at(*WAIST).at(y=-0.45 * full).bind("Abdomen")


def wings(skin):
    front = _wing(skin).turn(x=38).turn(y=14, z=24).at(*WING).bind("Wing")
    hind = _wing(skin).scale(0.62).turn(x=38).turn(y=30, z=-4).at(*WING).bind("HindWing")
    return paired(hind + front)


def _wing(skin):
    """A see-through membrane along +x with a firm rim and a few veins."""
    outline = [p.to_3d() for p in anticlockwise(skin.wing)]
    centre, count = sum(outline, Vector()) / len(outline), len(outline)
    inner = [p + (centre - p).normalized() * 0.5 for p in outline]
    rim = Mesh.of(outline + inner,
                  [(i, (i + 1) % count, count + (i + 1) % count, count + i) for i in range(count)],
                  faded(skin.wing_rim, 0.92))
    membrane = Mesh.of(inner + [centre], [(i, (i + 1) % count, count) for i in range(count)],
                       lambda p: mix(*skin.membrane, p.x / 16))
    veins = join(
        Mesh.of([(1, -0.2, 0.05), (*tip, 0.05), (1, 0.35, 0.05)], [(0, 1,
                                                                    2)], faded(skin.wing_rim, 0.7))
        for tip in ((13, 2.4), (15, 0), (12, -2)))
    return membrane + veins + rim
