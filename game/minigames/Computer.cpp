#include "game/minigames/Computer.h"

#include "game/data/IDs.h"
#include "game/level/Definite.h"

using namespace Velt;

namespace Pirra {

void Computer::Done(const Payload& payload) {
    ItemInteract::Done(payload);
    ReportProgress(IDs::MISSION_HACK_PC, 1);
}

}  // namespace Pirra
