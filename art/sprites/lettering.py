"""The few words that are pictures, in fat round strokes 100 high."""

from outlines import tube

LETTERS = {  # Width and stroke.
    "V": (72, "M0 0L36 100L72 0"),
    "E": (50, "M50 0L0 0L0 100L50 100M0 50L40 50"),
    "L": (48, "M0 0L0 100L48 100"),
    "T": (68, "M0 0L68 0M34 0L34 100"),
    "F": (50, "M50 0L0 0L0 100M0 50L40 50"),
    "R": (54, "M0 100L0 0L22 0C62 0 62 54 22 54L0 54M26 54L54 100"),
}


def word(text, x, y, height, weight, gap):
    """One outline for each letter, the first one's top left at (x, y)."""
    scale, letters = height / 100, []
    for letter in text:
        width, stroke = LETTERS[letter]
        letters.append(tube(stroke, weight).mapped(lambda u, v: (x + u * scale, y + v * scale)))
        x += width * scale + weight + gap
    return letters
