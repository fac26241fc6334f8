"""Shared colours. A colour is an sRGB "#RRGGBB[AA]" string or a linear RGB(A) tuple."""

PLUM = "#3A2140"
CREAM = "#FFF4DC"
SUN = "#FFC83D"
TOMATO = "#F2493D"
LEAF = "#5BC85A"
SKY = "#3DB5F2"
VIOLET = "#9B6BE8"

WHITE = "#FFFFFF"
INK = "#1E1426"
ORANGE = "#FF8A2B"
PINK = "#FF8FB1"
TEAL = "#2FBFB0"
NAVY = "#33448C"
BLOOD = "#E01B33"
GOLD = "#F5A81C"
STEEL = "#B9C4D6"
SLATE = "#5C6480"
WOOD = "#C98A4B"
DARK_WOOD = "#7D4A2A"


def linear(colour):
    """The colour as linear RGBA."""
    if not isinstance(colour, str):
        return (*colour, 1.0)[:4]
    *rgb, alpha = (byte / 255 for byte in bytes.fromhex((colour[1:] + "FF")[:8]))
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055)**2.4 for c in rgb), alpha)


def mix(first, second, amount):
    amount = min(1, max(0, amount))
    return tuple(a + (b - a) * amount for a, b in zip(linear(first), linear(second)))


def shade(colour, factor):
    """Darker below 1, brighter above."""
    *rgb, alpha = linear(colour)
    return (*(min(1, c * factor) for c in rgb), alpha)


def faded(colour, alpha):
    return (*linear(colour)[:3], alpha)
