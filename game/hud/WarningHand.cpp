/*
 * Sets a timer on START_COUNT_TIME and shows the model for the last third of timeHand: with 9
 * seconds, it appears after 6 and gives its effect 3.
 */
#include "game/hud/WarningHand.h"

#include "framework/events/ManagerEvent.h"
#include "game/effects/Vfx.h"
#include "game/level/StatGame.h"

using namespace Engine;

namespace Velt {

void WarningHand::Describe(TypeBuilder<WarningHand>& type) {
    type.Field("model", &WarningHand::model);
}

void WarningHand::OnStarted() {
    ManagerEvent::RegEvent(EventCMD::START_COUNT_TIME, {this, &WarningHand::Show});
    ManagerEvent::RegEvent(EventCMD::EVNT_HIDE_WARNING_HAND, {this, &WarningHand::HideWarning});
}

void WarningHand::Show() {
    constexpr float kWarningSeconds = StatGame::timeHand / 3;
    if (!isActive) return;
    const auto warn = [this] {
        // Cleared only when the warning fires; setting the timer does not use up the one warning.
        isActive = false;
        ShowWarning(kWarningSeconds);
    };
    managerTimer.Set("delayShowWarning", StatGame::timeHand - kWarningSeconds, {this, warn});
}

void WarningHand::ShowWarning(float seconds) {
    // The Vfx is optional, and gets its length before the model is switched on.
    if (auto* effect = model->Get<Vfx>()) effect->Time = seconds;
    model->SetActive(true);
}

void WarningHand::HideWarning() {
    model->SetActive(false);
}

}  // namespace Velt
