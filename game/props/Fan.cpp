/*
 * Stops the fan when the power is cut: it registers for CUT_ELECTRIC at the start, and the handler
 * disables the blade tweens, switches the draught off and replays the particles.
 */
#include "game/props/Fan.h"

#include "engine/ui/Tweener.h"
#include "framework/events/ManagerEvent.h"
#include "game/effects/Replay.h"

using namespace Engine;

namespace Velt {

void Fan::Describe(TypeBuilder<Fan>& type) {
    type.Field("tweenRotation", &Fan::tweenRotation)
        .Field("windFlow", &Fan::windFlow)
        .Field("particle", &Fan::particle);
}

void Fan::OnStarted() {
    ManagerEvent::RegEvent(EventCMD::CUT_ELECTRIC, {this, &Fan::WindDown});
}

void Fan::WindDown() {
    for (const auto& blades : tweenRotation) blades->SetEnabled(false);
    windFlow->SetActive(false);
    Replay(*particle);
}

}  // namespace Velt
