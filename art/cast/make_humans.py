"""The seven humans and their portraits."""
from humans.model import MAX_TRIANGLES, Model
from humans.motion import pose
from humans.people import PEOPLE
from humans.stances import HAPPY
from kit import picture, scene

for name in scene.requested(PEOPLE):
    person = PEOPLE[name]()
    model = Model(person)
    if model.triangles > MAX_TRIANGLES:
        raise ValueError(f"{name} has {model.triangles} triangles")
    model.animate()
    scene.export(f"models/humans/{name}.glb")
    model.show(pose(model.stances.stand, face=HAPPY, head=(0, 6, 5), gaze=(0.4, 0, 0)))
    picture.icon(scene.ASSETS / f"sprites/portraits/{name}.png", 320, outline=0.012, yaw=16, pitch=4,
                 focus=(0, 3.52 + person.figure.taller, 0), span=2.05)
