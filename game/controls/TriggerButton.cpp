/*
 * Sends the press and release of a HUD button to the player or the HUD, chosen by `type`. Up and
 * Down differ on press but share one release, Speed acts only on release, and Suck and Target pass
 * on the held state both times.
 */
#include "game/controls/TriggerButton.h"

#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace {

// Serves both ends of the hold. Once the player is dead neither end does anything, so the HUD's
// values stay as they were.
void HoldSuck(bool held) {
    PlayerControl& player = Player();
    UIController& hud = Hud();
    if (player.isDead) return;
    player.SuckBlood(held, false);
    hud.bloodFilling = held;
    if (held) return;
    // The cached amount counts only if it is not below the current one: with 30 in `currentBlood`,
    // a cached 20 gives 30 and a cached 50 gives 80.
    hud.cachedBlood =
        player.currentBlood + (hud.cachedBlood < player.currentBlood ? 0 : hud.cachedBlood);
}

}  // namespace

void TriggerButton::Describe(TypeBuilder<TriggerButton>& type) {
    type.Field("type", &TriggerButton::type);
}

void TriggerButton::HandlePress(const PointerEvent&) {
    switch (type) {
        case ButtonType::Up: return Player().MoveUp();
        case ButtonType::Down: return Player().MoveDown();
        case ButtonType::Speed: return;
        case ButtonType::Suck: return HoldSuck(true);
        case ButtonType::Target: return Hud().HoldLockOn(true);
    }
}

void TriggerButton::HandleRelease(const PointerEvent&) {
    switch (type) {
        case ButtonType::Up:
        case ButtonType::Down: return Player().StayIdle();
        case ButtonType::Speed: return Player().ApplyDragAfterDash();
        case ButtonType::Suck: return HoldSuck(false);
        case ButtonType::Target: return Hud().HoldLockOn(false);
    }
}
