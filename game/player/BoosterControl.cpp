/*
 * Hands invisibility and the shield on to the player with their durations, and runs the speed
 * boost itself, as a timed routine that multiplies the speed and later divides it by the same
 * scale.
 */
#include "game/player/BoosterControl.h"

#include "game/effects/Replay.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;
using namespace Velt;

void BoosterControl::Describe(TypeBuilder<BoosterControl>& type) {
    type.Field("mosquito", &BoosterControl::mosquito)
        .Field("speedUpDuration", &BoosterControl::speedUpDuration)
        .Field("speedUpScale", &BoosterControl::speedUpScale)
        .Field("speedUpEffect", &BoosterControl::speedUpEffect)
        .Field("shieldDuration", &BoosterControl::shieldDuration)
        .Field("invisibleDuration", &BoosterControl::invisibleDuration);
}

void BoosterControl::StartBooster(BoosterType type) {
    switch (type) {
        case BoosterType::INVISIBLE: return mosquito->Invisible(true, invisibleDuration);
        case BoosterType::SHIELD: return mosquito->UseShield(true, shieldDuration);
        case BoosterType::SPEED:
            // A running boost is divided out while SpeedFactor still sees its routine, because
            // stopping it skips its own division. With speed 2 and scale 2, a second boost goes
            // from 4 to 2 and back to 4, not to 8.
            mosquito->speed /= SpeedFactor();
            speedUpRoutine.Stop();
            speedUpRoutine = Start(SpeedUp());
    }
}

Routine BoosterControl::SpeedUp() {
    GameManager::instance->EnableSpeedCam(true);
    Replay(*speedUpEffect);
    mosquito->isSpeedingUp = true;
    mosquito->speed *= speedUpScale;
    co_await Seconds{speedUpDuration};
    mosquito->isSpeedingUp = false;
    mosquito->speed /= speedUpScale;
    speedUpEffect->Stop();
    speedUpEffect->Object().SetActive(false);
    GameManager::instance->EnableSpeedCam(false);
}
