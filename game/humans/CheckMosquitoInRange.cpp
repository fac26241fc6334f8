#include "game/humans/CheckMosquitoInRange.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace Velt {

void CheckMosquitoInRange::OnTriggerEnter(Collider& other) {
    if (!other.Object().Get<PlayerControl>()) return;
    mosquito_ = other;
    isInRange = true;
}

void CheckMosquitoInRange::OnTriggerExit(Collider& other) {
    if (mosquito_ == &other) isInRange = false;
}

// A collider that is switched off sends no exit. Without this, a mosquito that sucked and was put
// back outside the zone could be swatted from anywhere in the room.
void CheckMosquitoInRange::OnPhysicsStep() {
    if (isInRange && !(mosquito_ && mosquito_->IsLive())) isInRange = false;
}

}  // namespace Velt
