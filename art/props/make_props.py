"""The props of the levels and of the den."""

import dangers
import den
import electrics
import goals
from kit import scene

PROPS = {
    build.__name__: build
    for build in (goals.container, goals.coin, goals.cage, goals.wiretap_spot, goals.recorder,
                  goals.photo_spot, electrics.fuse_box, electrics.line_box, electrics.computer,
                  dangers.fan, dangers.cctv, dangers.drain_light, den.level_board, den.shopkeeper,
                  den.slot_machine,
                  )
}

if __name__ == "__main__":
    for name in scene.requested(PROPS):
        scene.reset()
        PROPS[name]()
        scene.export(f"models/props/{name}.glb")
