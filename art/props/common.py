"""Looks and small parts that several props share."""

from kit import scene
from kit.materials import material
from kit.palette import CREAM
from kit.shapes import box, extrude, oval, sheet, torus


def solid(name, mesh, reach=0.18, **placing):
    return scene.node(name, mesh.occluded(reach, 0.5), **placing)


def haze():
    """For light, wind and glass, which are seen from inside as well."""
    return material("Unlit_haze", blend=True, double_sided=True)


def two_faced(mesh):
    """A design that reads from +z, repeated so that it reads from -z too."""
    return mesh + mesh.turn(y=180)


def padlock(colour, keyhole):
    """1 wide, about the centre of its body."""
    hole = (sheet(oval(0.12, sides=8), keyhole).at(y=0.08) +
            sheet(oval(0.06, 0.2, 4), keyhole).at(y=-0.1))
    return (box((1, 0.8, 0.36), colour, 0.1) + hole.at(z=0.19) +
            torus(0.3, 0.08, colour, 8, 4).turn(x=90).at(y=0.45))


def marker(symbol, colour, at):
    """A map pin that floats over a spot and shows `symbol` (about 1 across) on both sides."""
    outline = [(0, -1.55)] + oval(1, sides=20)[18:] + oval(1, sides=20)[:13]
    pin = extrude(outline, 0.3, colour, 0.1) + extrude(oval(0.76, sides=20), 0.36, CREAM)
    scene.node("Marker", (pin + two_faced(symbol.at(z=0.19))).at(y=1.55).scale(0.24), "Unlit",
               at=at)


def landing_pad(radius, colour):
    """A flat target on y = 0."""
    rings = [(0.78, CREAM), (0.52, colour), (0.26, CREAM)]
    pad = extrude(oval(radius), 0.02, colour).at(z=0.01)
    for i, (size, paint) in enumerate(rings, 1):
        pad += sheet(oval(radius * size), paint).at(z=0.02 + 0.003 * i)
    return pad.turn(x=-90)
