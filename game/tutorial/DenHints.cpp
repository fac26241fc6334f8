/*
 * Shows one fixed caption from the start of the scene until the player has once been at a
 * container. The text is set once, and each late frame then works out afresh whether it may be
 * seen.
 */
#include "game/tutorial/DenHints.h"

#include "engine/ui/Text.h"
#include "game/base/UIBase.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace Velt {

namespace {

/// The den is first seen after the first win.
constexpr int kFirstVisit = 2;

}  // namespace

void DenHints::Describe(TypeBuilder<DenHints>& type) {
    type.Field("caption", &DenHints::caption)
        .Field("label", &DenHints::label)
        .Field("findStall", &DenHints::findStall);
}

void DenHints::OnStarted() {
    // Saved levels 1 and 2 keep the component on, and from 3 it is off.
    SetEnabled(Saved().level <= kFirstVisit);
    label->SetText(findStall);
    caption->SetActive(false);
}

void DenHints::OnLateFrame() {
    // Latched, so walking away from the stall does not bring the caption back.
    reached_ = reached_ || Player().isAtContainer;
    const bool inControl =
        Hud().joyStick->IsActive() && UIBase::Instantiate && UIBase::Instantiate->StackCount() == 0;
    caption->SetActive(!reached_ && inControl);
}

}  // namespace Velt
