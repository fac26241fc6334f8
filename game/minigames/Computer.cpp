#include "game/minigames/Computer.h"

#include "game/data/IDs.h"
#include "game/level/Definite.h"

using namespace Velt;

namespace Pirra {

void Computer::Done(const Payload& payload) {
    ItemInteract::Done(payload);
    // The screen shows the lock opened, so the room itself says that the work here is done.
    if (SceneObject* locked = Object().Find("Screen")) locked->SetActive(false);
    if (SceneObject* opened = Object().Find("ScreenHacked")) opened->SetActive(true);
    ReportProgress(IDs::MISSION_HACK_PC, 1);
}

}  // namespace Pirra
