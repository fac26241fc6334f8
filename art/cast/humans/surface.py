"""Triangle meshes as arrays, whose vertex order stays put so that they can morph and be skinned."""
import numpy as np

from kit.palette import linear
from .vectors import MIRROR, X, Y, Z, around, frame, length, mix, spline, unit


def rgb(colour):
    return np.array(linear(colour)[:3]) if isinstance(colour, str) else np.asarray(colour, float)


class Surface:

    def __init__(self, points, faces, colour, normals=None):
        self.points = np.array(points, float)
        self.faces = np.array(faces, int).reshape(-1, 3)
        self.colours = np.ones_like(self.points) * rgb(colour)
        self.normals = self._smooth_normals() if normals is None else unit(normals)

    def _smooth_normals(self):
        a, b, c = self.points[self.faces.T]
        total = np.zeros_like(self.points)
        for corner in self.faces.T:
            np.add.at(total, corner, np.cross(b - a, c - a))
        total[length(total) < 1e-12] = Z
        return unit(total)

    def __add__(self, other):
        return join([self, other])

    def moved(self, offset, rotation=np.eye(3)):
        faces = self.faces if np.linalg.det(rotation) > 0 else self.faces[:, ::-1]
        return Surface(self.points @ rotation.T + offset, faces, self.colours,
                       self.normals @ np.linalg.inv(rotation))

    def mirrored(self):
        return self.moved(0, np.diag(MIRROR))

    def paired(self):
        return self + self.mirrored()

    def tinted(self, colour, amount):
        """Blends towards a colour by `amount(points)`."""
        colours = mix(self.colours, rgb(colour), amount(self.points)[:, None])
        return Surface(self.points, self.faces, colours, self.normals)

    def border(self):
        edges = {(a, b) for f in self.faces.tolist() for a, b in zip(f, f[1:] + f[:1])}
        return np.array(sorted(e for e in edges if e[::-1] not in edges), int).reshape(-1, 2)

    def split(self, field):
        """The parts inside and outside a field, cut cleanly along its surface."""
        depth = field(self.points)
        inside = depth < 0
        corners = inside[self.faces].sum(axis=1)
        sides = {True: self.faces[corners == 3].tolist(), False: self.faces[corners == 0].tolist()}
        crossings = {}

        def crossing(a, b):
            return crossings.setdefault((min(a, b), max(a, b)), len(depth) + len(crossings))

        for a, b, c in self.faces[corners % 3 != 0].tolist():
            while inside[b] != inside[c]:
                a, b, c = b, c, a
            ab, ac = crossing(a, b), crossing(a, c)
            sides[inside[a]].append([a, ab, ac])
            sides[inside[b]] += [[ab, b, c], [ab, c, ac]]
        a, b = np.array(list(crossings), int).reshape(-1, 2).T
        t = (depth[a] / (depth[a] - depth[b]))[:, None]
        points, colours, normals = (np.vstack([rows, mix(rows[a], rows[b], t)])
                                    for rows in (self.points, self.colours, self.normals))

        def part(faces):
            used, faces = np.unique(np.array(faces, int), return_inverse=True)
            return Surface(points[used], faces, colours[used], normals[used])

        return part(sides[True]), part(sides[False])

    def painted(self, colour, *fields, lift=0.0):
        """Gives what lies inside all the fields a crisp new colour; `lift` makes it a layer."""
        patch, parts = self, []
        for field in fields:
            patch, rest = patch.split(field)
            parts.append(rest)
        raised = patch.points + patch.normals * lift
        parts.append(Surface(raised, patch.faces, colour, patch.normals))
        if lift:
            edges = patch.border()
            rim, edges = np.unique(edges, return_inverse=True)
            a, b = edges.reshape(-1, 2).T
            walls = np.column_stack([b, a, a + len(rim), b, a + len(rim), b + len(rim)])
            parts.append(
                Surface(np.vstack([raised[rim], patch.points[rim]]), walls,
                        rgb(colour) * 0.7, np.tile(patch.normals[rim], (2, 1))))
        return join(parts)


def join(parts):
    starts = np.cumsum([0] + [len(part.points) for part in parts])
    return Surface(np.vstack([part.points for part in parts]),
                   np.vstack([part.faces + start for part, start in zip(parts, starts)]),
                   np.vstack([part.colours for part in parts]),
                   np.vstack([part.normals for part in parts]))


def sheet(rows, colour, wrap=False, loop=False):
    """A grid of points; seen from outside, rows run to the right and follow each other upward.

    `wrap` closes each row and `loop` joins the last row to the first. A row given as one point is
    a pole. `colour` is one colour or a list with one for each row.
    """
    rows = [np.reshape(row, (-1, 3)) for row in rows]
    sizes = [len(row) for row in rows]
    width = max(sizes)
    index = [
        start + np.arange(width + wrap) % size for start, size in zip(np.cumsum([0] + sizes), sizes)
    ]
    faces = [
        face for low, high in zip(index, index[1:] + index[:loop])
        for a, b, c, d in zip(low, low[1:], high[1:], high) for face in ((a, b, c), (a, c, d))
        if len(set(face)) == 3
    ]
    if isinstance(colour, list):
        colour = np.repeat([rgb(each) for each in colour], sizes, axis=0)
    return Surface(np.vstack(rows), faces, colour)


def turned(profile, colour, sides=12):
    """(radius, height) pairs from the bottom up, spun about y."""
    cos, sin = around(sides)
    return sheet([
        np.outer(sin, X * r) + np.outer(cos, Z * r) + Y * y if r > 1e-6 else Y * y
        for r, y in profile
    ], colour, wrap=True)


def bead(centre, radii, colour, sides=8, rotation=np.eye(3)):
    angles = np.linspace(0, np.pi, sides // 2 + 1)
    ball = turned(zip(np.sin(angles), -np.cos(angles)), colour, sides)
    return ball.moved(centre, rotation @ np.diag(np.ones(3) * radii))


def strand(path, widths, colour, sides=6, steps=None, flat=1.0, up=None, loop=False):
    """A tube with rounded ends along a curve, squashed to `flat` in the direction `up`."""
    path = spline(path, steps or len(path))
    widths = spline(widths, len(path)) if np.ndim(widths) else np.full(len(path), widths)
    ahead = unit(np.roll(path, -1, 0) - np.roll(path, 1, 0) if loop else np.gradient(path, axis=0))
    if up is None:
        up = np.eye(3)[abs(ahead).max(axis=0).argmin()]
    ups = up(path) if callable(up) else np.ones_like(path) * up
    cos, sin = around(sides)
    rows = []
    for point, width, tangent, normal in zip(path, widths, ahead, ups):
        _, across, over = frame(tangent, normal).T
        rows.append(point + width * (np.outer(cos, across) + np.outer(sin, over) * flat))
    if not loop:
        rows = [
            path[0] - ahead[0] * widths[0] * 0.6, *rows, path[-1] + ahead[-1] * widths[-1] * 0.6
        ]
    return sheet(rows, colour, wrap=True, loop=loop)


def cuff(radius, height, colour, sides=12):
    """A turn-up about y that closes the lower end of a sleeve or a trouser leg."""
    return turned([(radius * 0.5, 0.01), (radius, 0), (radius + 0.012, height * 0.8),
                   (radius - 0.04, height)], [rgb(colour) * 0.5, colour, colour, colour], sides)


def hoop(centre, axis, radius, width, colour, steps=12, sides=5, flat=1.0):
    """A ring round an axis; `flat` stretches it along the axis."""
    _, u, v = frame(axis, (0.01, 0.02, 1) if abs(unit(axis)[2]) < 0.7 else Y).T
    cos, sin = around(steps)
    path = centre + radius * (np.outer(cos, u) + np.outer(sin, v))
    return strand(path, width, colour, sides, flat=flat, up=unit(axis), loop=True)
