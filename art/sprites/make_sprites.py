"""Writes every SVG sprite and the list of them in docs/art/sprites.md."""

from pathlib import Path

import effects
import icons
import mosquito
import puzzles
import screens
import slot_machine
import symbols
import widgets

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = {
    "ui": (widgets.sprites, symbols.sprites, screens.sprites),
    "icons": (icons.sprites, ),
    "pipes": (puzzles.pipe_sprites, ),
    "wires": (puzzles.wire_sprites, ),
    "slot": (slot_machine.sprites, ),
    "cutout": (mosquito.sprites, ),
    "effects": (effects.sprites, ),
}
INTRODUCTION = """# Sprites

`art/build sprites` writes `assets/sprites/<folder>/<name>.svg` and this page from `art/sprites/`.

- A size is the native size in canvas units (a layout of 1920 x 1080).
- Borders (left, top, right, bottom) do not stretch; the file holds them as `data-slice`. Where top
  and bottom are 0, keep the native height or scale the whole image.
- Positions count from the picture's centre, y up. Pivots run from (0, 0) bottom left to (1, 1).
- Signs are 128 across and sit on a `round_*` button at about 96. Text on buttons, ribbons and dark
  panels is white with an outline of #3A2140; on cream it is #3A2140.
- A pipe's openings are 0 up, 1 right, 2 down and 3 left, at angle 0.
- The cut-out's parts are listed back to front. Give each its pivot and put it at its position in a
  parent of 640 x 640; show one head. The trophy follows `arm_right`, bandage and tear the head.
"""


def main():
    page = [INTRODUCTION]
    for folder, sources in FOLDERS.items():
        directory = ROOT / "assets/sprites" / folder
        directory.mkdir(parents=True, exist_ok=True)
        rows = {}
        for source in sources:
            for name, sprite in source():
                (directory / f"{name}.svg").write_text(sprite.svg())
                borders = " ".join(map(str, sprite.slice or ()))
                rows.setdefault(f"{sprite.width} x {sprite.height} | {borders} | {sprite.note}",
                                []).append(f"`{name}`")
        page += [f"## {folder}\n", "| names | size | borders | notes |", "|---|---|---|---|"]
        page += [f"| {', '.join(names)} | {facts} |" for facts, names in rows.items()] + [""]
    (ROOT / "docs/art").mkdir(parents=True, exist_ok=True)
    (ROOT / "docs/art/sprites.md").write_text("\n".join(page))


if __name__ == "__main__":
    main()
