"""The layout of a room: its shell, what stands and hangs in it, and its spots."""

from dataclasses import dataclass

from mathutils import Matrix, Vector

from kit.palette import CREAM
from kit.shapes import extrude
from patterns import plain
from piece import Piece, corners, diced, group, placed, solid

# The heading of each wall's inward face.
WALLS = {"north": 180, "east": -90, "south": 0, "west": 90}
SKIRTING = [(0, 0), (0.11, 0), (0.11, 0.36), (0.05, 0.46), (0, 0.46)]
RAIL = [(0, -0.08), (0.08, -0.05), (0.08, 0.05), (0, 0.08)]
CORNICE = [(0, -0.42), (0.07, -0.42), (0.13, -0.22), (0.34, -0.07), (0.34, 0), (0, 0)]


@dataclass
class Placed:
    piece: Piece
    at: tuple = (0, 0, 0)
    turn: float = 0

    @property
    def matrix(self):
        return placed(self.at, self.turn)


class Room:
    """North is +z and east +x. `along` a wall is x for north and south, and z for the others."""

    def __init__(self, size, mood, floor, walls, ceiling=CREAM, texels=50):
        self.width, self.depth, self.height = size
        self.mood, self.floor, self.texels = mood, floor, texels
        self.ceiling = ceiling if callable(ceiling) else plain(ceiling)
        self.walls = {wall: walls[wall] if isinstance(walls, dict) else walls for wall in WALLS}
        self.furniture, self.spots = {}, {}
        self.decor = {wall: Piece() for wall in [*WALLS, "ceiling"]}
        self.openings = {wall: [] for wall in WALLS}  # (left, right, bottom, top) in its frame
        self.views = {}

    def length(self, wall):
        return self.width if wall in ("north", "south") else self.depth

    def on_wall(self, wall, along, y=0, out=0):
        x, z = self.width / 2 - out, self.depth / 2 - out
        return {
            "north": (along, y, z),
            "south": (along, y, -z),
            "east": (x, y, along),
            "west": (-x, y, along),
        }[wall]

    def frame(self, wall, along=0, y=0) -> Matrix:
        return placed(self.on_wall(wall, along, y), WALLS[wall])

    def put(self, name, piece, x, z, turn=0, y=0):
        if name in self.furniture:
            raise ValueError(f"Two pieces are called {name}")
        self.furniture[name] = Placed(group(piece), (x, y, z), turn)

    def stand(self, name, piece, wall, along, y=0):
        """Backs a piece against a wall."""
        piece = group(piece)
        x, _, z = self.on_wall(wall, along, out=0.02 - piece.mesh.bounds()[0].z)
        self.put(name, piece, x, z, WALLS[wall], y)

    def hang(self, piece, wall, along, y=0):
        """Adds something flat enough never to hide the mosquito to the wall's own node."""
        moved = group(piece).transformed(self.frame(wall, along, y))
        self.decor[wall] = group(self.decor[wall], moved)

    def overhead(self, piece, x=0, z=0):
        self.decor["ceiling"] = group(self.decor["ceiling"], group(piece).at(x, self.height, z))

    def pendant(self, name, piece, x, z, turn=0):
        self.put(name, piece, x, z, turn, self.height)

    def window(self, piece, size, view, wall, along, sill):
        """Cuts an opening of `size` for `piece`; `view` makes the scenery outside the wall."""
        self.hang(piece, wall, along, sill)
        centre = (self.frame(wall).inverted() @ Vector(self.on_wall(wall, along))).x
        self.openings[wall].append(
            (centre - size[0] / 2, centre + size[0] / 2, sill, sill + size[1]))
        self.views[wall] = view(self.length(wall)).transformed(self.frame(wall))

    def trim(self, colour, rail=None):
        """Skirting, cornice and, at height `rail`, a dado rail."""
        for wall in WALLS:

            def moulding(profile):
                return diced(extrude(profile, self.length(wall), colour).turn(y=-90), 1.5)

            self.hang(moulding(SKIRTING), wall, 0)
            if rail:
                self.hang(moulding(RAIL), wall, 0, rail)
            self.overhead(solid(moulding(CORNICE)).transformed(self.frame(wall)))

    def spot(self, name, x, y, z, facing=0):
        self.spots[name] = (Vector((x, y, z)), facing)

    def spot_on(self, name, x, z, facing=0, below=3.6):
        """A spot on the highest surface under height `below`."""
        tops = [
            high.y for low, high in self.world_boxes()
            if low.x < x < high.x and low.z < z < high.z and high.y < below
        ]
        self.spot(name, x, max(tops), z, facing)

    def spot_on_wall(self, name, wall, along, y):
        self.spot(name, *self.on_wall(wall, along, y), WALLS[wall])

    def routine(self, *stops):
        for number, (x, z, facing) in enumerate(stops, 1):
            # To the game, a stop with a heading of exactly 0 is one at which nobody turns.
            self.spot(f"walk_{number}", x, 0, z, facing or 0.5)

    def coins(self, *places):
        for number, place in enumerate(places, 1):
            self.spot(f"coin_{number}", *place)

    def pieces(self):
        decor = {f"Decor_{wall}": Placed(piece) for wall, piece in self.decor.items()}
        return {
            name: item
            for name, item in {
                **self.furniture,
                **decor
            }.items() if item.piece.mesh.faces or item.piece.glowing.faces
        }

    def world_boxes(self):
        for item in self.pieces().values():
            for pair in item.piece.boxes:
                points = [item.matrix @ corner for corner in corners(*pair)]
                yield tuple(Vector(map(pick, zip(*points))) for pick in (min, max))
