"""The palette and the ways to paint an outline.

Only paths, strokes, gradients and transforms are written: the game's SVG reader has no text,
clip paths or filters.
"""

import re
import zlib
from dataclasses import dataclass

from kit import palette
from kit.palette import CREAM, LEAF, SKY, SUN, TOMATO, VIOLET, WHITE
from outlines import oval

# The main colours are the kit's. The rest are tuned for flat, unlit pictures.
INK = palette.PLUM
SAND = "#EBD3A6"
ORANGE = "#FF8F2E"
BLOOD = "#E82A44"
PINK = "#FF8FB4"
MINT = "#52F5B4"
ICE = "#C4ECFF"
BUG = "#6590F5"
NAVY = "#3B3F9E"
PLUM = "#55356B"
NIGHT = "#1E2448"
GREY = "#ABA5B8"
STEEL = "#BCC8DE"
WOOD = "#C9854A"
SKIN = "#FFC49B"

LINE = 6  # The one outline weight.

_gradients = {}


@dataclass
class Sprite:
    width: int
    height: int
    drawing: object
    slice: tuple = None  # Left, top, right and bottom borders that do not stretch.
    note: str = ""

    def svg(self):
        body = flatten(self.drawing)
        used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", body))
        borders = ' data-slice="%d %d %d %d"' % self.slice if self.slice else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}"{borders}>\n'
                f'<defs>{"".join(_gradients[name] for name in used)}</defs>\n'
                f'<g stroke-linecap="round" stroke-linejoin="round">\n{body}</g>\n</svg>\n')


def flatten(drawing):
    """A drawing is SVG text or any nesting of lists of drawings, back to front."""
    return drawing if isinstance(drawing, str) else "".join(map(flatten, drawing))


def mix(a, b, amount):
    channels = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in channels)


def light(colour, amount=0.4):
    return mix(colour, "#FFFDF0", amount)


def dark(colour, amount=0.3):
    """Shadows lean to red and violet, so that no colour turns muddy."""
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    deep = "#%02X%02X%02X" % (int(red**2 / 255 * 0.62), int(green**2 / 255 * 0.3), int(blue * 0.52))
    return mix(colour, deep, amount)


def _gradient(kind, geometry, stops):
    body = "".join(f'<stop offset="{at:g}" stop-color="{colour}"' + "".join(f' stop-opacity="{a:g}"'
                                                                            for a in alpha) + "/>"
                   for at, colour, *alpha in stops)
    name = "g%x" % zlib.crc32((geometry + body).encode())
    _gradients[name] = (f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>'
                        f"{body}</{kind}>")
    return f"url(#{name})"


def linear(x1, y1, x2, y2, *stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", f'x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"', stops)


def radial(x, y, radius, *stops):
    return _gradient("radialGradient", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', stops)


def fade(top, bottom, upper, lower):
    return linear(0, top, 0, bottom, (0, upper), (1, lower))


def flat(paint, *outlines, opacity=1, grow=0):

    def element(outline):
        width = outline.width + 2 * grow
        stroke = f' stroke="{paint}" stroke-width="{width:g}"' if width else ""
        alpha = f' opacity="{opacity:g}"' if opacity < 1 else ""
        fill = paint if outline.filled else "none"
        return f'<path d="{outline.data}" fill="{fill}"{stroke}{alpha}/>\n'

    return [element(outline) for outline in outlines]


def inked(paint, *outlines, line=LINE):
    """The outlines as one piece with one line around it."""
    return [flat(INK, *outlines, grow=line), flat(paint, *outlines)]


def solid(colour, *outlines, line=LINE):
    """An inked piece that is lit from above."""
    tops, bottoms = zip(*(outline.heights() for outline in outlines))
    shading = linear(0, min(tops), 0, max(bottoms), (0, light(colour)), (0.42, colour),
                     (0.62, colour), (1, dark(colour, 0.2 if colour in (WHITE, CREAM) else 0.34)))
    return inked(shading, *outlines, line=line)


def ball(colour, x, y, rx, ry=None, line=LINE):
    ry = ry or rx
    shading = radial(x - rx * 0.25, y - ry * 0.4,
                     max(rx, ry) * 1.45, (0, light(colour, 0.45)), (0.5, colour), (0.72, colour),
                     (1, dark(colour, 0.45)))
    return inked(shading, oval(x, y, rx, ry), line=line)


def gloss(*outlines, opacity=0.7):
    return flat(WHITE, *outlines, opacity=opacity)


def glow(colour, x, y, radius, opacity=1):
    return flat(
        radial(x, y, radius, (0, colour, opacity), (0.35, colour, opacity * 0.7),
               (0.7, colour, opacity * 0.18), (1, colour, 0)), oval(x, y, radius))


def place(drawing, x=0, y=0, scale=1, angle=0, about=(0, 0)):
    """Scales and turns a drawing about one of its points, and puts that point at (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return [
        f'<g transform="translate({x:g} {y:g}) rotate({angle:g}) scale({sx:g} {sy:g}) '
        f'translate({-about[0]:g} {-about[1]:g})">\n', drawing, "</g>\n"
    ]


def stamp(icon, x, y, scale=1, angle=0):
    """Places a drawing made on the icons' 128 x 128 grid by its centre."""
    return place(icon, x, y, scale, angle, about=(64, 64))


def icon(drawing, note=""):
    return Sprite(128, 128, drawing, note=note)
