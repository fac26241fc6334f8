"""The seven humans and their portraits."""
from humans.model import MAX_TRIANGLES, Model
from humans.motion import pose
from humans.people import PEOPLE
from kit import picture, scene

for name in scene.requested(PEOPLE):
    person = PEOPLE[name]()
    model = Model(person)
    if model.triangles > MAX_TRIANGLES:
        raise ValueError(f"{name} has {model.triangles} triangles")
    model.animate()
    # Without this option the exporter drops the children of what hangs on a bone: the nozzle.
    scene.export(f"models/humans/{name}.glb", export_current_frame=True)
    model.show(pose(model.stances.stand, face=(0, 0.85, 0, 0), head=(-2, -4, 5), gaze=(0.9, 0, 0)))
    portrait = picture.shot(320, 16, 4, focus=(0, 3.6 + person.figure.taller, 0), span=2.05)
    picture.save(scene.ASSETS / f"sprites/portraits/{name}.png", portrait)
