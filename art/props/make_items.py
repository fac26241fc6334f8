"""The throwable items and their icons."""

import items
from kit import picture, scene

SIZE = 0.03
# Each item with the turn that shows it best in its icon.
ITEMS = {
    "paper": (items.paper, (35, -40, -30)),
    "pencil": (items.pencil, (42, 75, 0)),
    "egg": (items.egg, (0, 0, 16)),
    "clock": (items.clock, (0, -18, 8)),
    "axe": (items.axe, (-28, -75, 0)),
    "tnt": (items.tnt, (6, -16, 14)),
    "grenade": (items.grenade, (0, 170, -12)),
    "disco": (items.disco, (0, 0, 12)),
}

for name in scene.requested(ITEMS):
    build, turn = ITEMS[name]
    scene.reset()
    scene.node(name.title(), build().occluded(0.2, 0.4).scale(SIZE))
    scene.export(f"models/items/{name}.glb")
    scene.reset()
    scene.node("Icon", build().occluded(0.2, 0.4), turn=turn)
    picture.icon(scene.ASSETS / f"sprites/items/{name}.png", 160, outline=0.025, yaw=0, pitch=12,
                 margin=1.14)
