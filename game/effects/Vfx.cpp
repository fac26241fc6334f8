/*
 * Counts the time since activation, follows a target if asked to, and deactivates its object when
 * `Time` is reached.
 */
#include "game/effects/Vfx.h"

#include "framework/helpers/Ez.h"

using namespace Engine;

namespace Velt {

void Vfx::Describe(TypeBuilder<Vfx>& type) {
    type.Field("Time", &Vfx::Time)
        .Field("isFollow", &Vfx::isFollow)
        .Field("targetFollow", &Vfx::targetFollow);
}

void Vfx::OnLateFrame() {
    // A negative `Time` always ends here, so such an effect does not follow its target either.
    if (Time < timeCurrent) return;
    timeCurrent += Ez::TimeMod();
    if (isFollow && targetFollow) Object().SetPosition(targetFollow->Position());
    if (timeCurrent < Time) return;
    timeCurrent = 0;
    // Each new showing that should follow something must set its target again.
    targetFollow = nullptr;
    Object().SetActive(false);
}

}  // namespace Velt
