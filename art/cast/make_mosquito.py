"""The player's mosquito with its skin icons, and the small one that waits in cages."""

from dataclasses import replace

from kit import picture, scene
from kit.materials import material
from kit.palette import LEAF, PINK
from kit.rig import Rig
from mosquito import UNIT, body, clips, outfit, skeleton
from mosquito.skins import skins
from props.recorder import recorder


def wing_material():
    return material("Unlit_wing", blend=True, double_sided=True)


def add_skin(rig, number, skin):
    group = scene.node(f"Skin{number}", parent=rig.object, active=number == 1)
    rig.skin(scene.node(f"Body{number}", body.body(skin).scale(UNIT), parent=group))
    rig.skin(
        scene.node(f"Belly{number}",
                   body.belly(skin, 0).scale(UNIT), parent=group,
                   morphs={"Full": body.belly(skin, 1).scale(UNIT)}))
    rig.skin(scene.node(f"Wings{number}", body.wings(skin).scale(UNIT), wing_material(), group))


def add_outfit(rig):

    def wear(name, mesh, bone, look="Lit"):
        rig.attach(scene.node(name, mesh.scale(UNIT), look, active=False), bone)

    for i, parts in enumerate(
            zip(outfit.jet_packs(), outfit.flames(), outfit.capacity_items(), outfit.hats()), 1):
        wear(f"JetPack{i}", parts[0], "Thorax")
        wear(f"Flame{i}", parts[1], "Exhaust", material("Unlit_flame", blend=True))
        wear(f"Capacity{i}", parts[2], "Thorax")
        wear(f"Hat{i}", parts[3], "Head")
    wear("NormalHat", outfit.normal_hat(), "Head")
    # The game leaves its origin where the mosquito hovered, which is this far above the pad.
    device = recorder().scale(0.12).turn(y=180).at(y=-0.11)
    rig.attach(scene.node("Recorder", device, at=(0, -0.01, 0.1), active=False), "Thorax")
    rig.attach(scene.node("Missile", at=(0, -0.065, 0.09)), "Thorax")
    scene.node("Shield",
               outfit.shield().scale(UNIT), material("Unlit_shield", blend=True), active=False)


def make_player():
    rig = Rig(skeleton.bones())
    looks = skins()
    for number, skin in enumerate(looks, 1):
        add_skin(rig, number, skin)
    add_outfit(rig)
    for name, (seconds, pose_at) in clips.CLIPS.items():
        rig.clip(name, seconds, lambda t: clips.scaled(pose_at(t), UNIT), rate=clips.RATE)
    scene.export("models/mosquito.glb")

    rig.pose({"Head": (0, 10, 8), "Abdomen": (22, -26, 0), **clips.both(Wing=(0, -8, 10))})
    for number in range(1, len(looks) + 1):
        picture.icon(scene.ASSETS / f"sprites/skins/skin{number}.png", 256, outline=0.012, yaw=34,
                     pitch=8, margin=1.08, show=[f"Skin{number}"], hide=["Skin1"] * (number > 1))
    return rig


def make_captive():
    unit = UNIT * 0.8
    skin = replace(skins()[0], body="#7FD96A", light="#E2FFB8", limbs="#2F6B4A", iris=LEAF,
                   shoes=PINK, stripes=("#3FA860", "#FFF4DC"))
    rig = Rig(skeleton.bones(unit))
    rig.skin(scene.node("Body", body.youngster(skin).scale(unit)))
    rig.skin(scene.node("Wings", body.wings(skin).scale(unit), wing_material()))
    rig.clip("Fly", 1.2, lambda t: clips.scaled(clips.wave_for_help(t), unit), rate=clips.RATE)
    scene.export("models/props/captive.glb")


if __name__ == "__main__":
    MODELS = {"player": make_player, "captive": make_captive}
    for model in scene.requested(MODELS):
        scene.reset()
        MODELS[model]()
