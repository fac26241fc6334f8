/*
 * While the mode is on, turns the mosquito towards the human a little each frame and then brings
 * the camera rig's horizontal axis round to the mosquito's new heading.
 */
#include "game/cameras/AlwaysLook.h"

#include "engine/cameras/FreeLookRig.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace Engine;

void AlwaysLook::Describe(TypeBuilder<AlwaysLook>& type) {
    type.Field("mosquito", &AlwaysLook::mosquito)
        .Field("enemy", &AlwaysLook::enemy)
        .Field("freeLookRig", &AlwaysLook::freeLookRig)
        .Field("inCombatMode", &AlwaysLook::inCombatMode)
        .Field("mosquitoTurnSpeed", &AlwaysLook::mosquitoTurnSpeed)
        .Field("cameraAlignSpeed", &AlwaysLook::cameraAlignSpeed);
}

void AlwaysLook::OnFrame() {
    if (Service<Input>().WasPressed(Key::C)) inCombatMode = !inCombatMode;
    if (!inCombatMode) return;
    const Vec3 offset = Flat(enemy->Position() - mosquito->Position());
    // The squared length is tested, so the turn is skipped within about 0.03 units, where the
    // offset gives no dependable direction.
    if (glm::dot(offset, offset) > 0.001f) {
        mosquito->SetRotation(
            Slerp(mosquito->Rotation(), LookRotation(offset), Time::Delta() * mosquitoTurnSpeed));
    }
    const float behind = DeltaAngle(freeLookRig->xAxis, mosquito->Euler().y);
    // At 40 degrees behind, a 0.02 s frame and speed 3 close 0.06 of the gap, or 2.4 degrees. The
    // clamp stops a long frame from overshooting.
    freeLookRig->xAxis += behind * Clamp01(Time::Delta() * cameraAlignSpeed);
}
