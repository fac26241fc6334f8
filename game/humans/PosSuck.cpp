/*
 * Borrows a marker from the HUD's list and moves it with the spot's place on screen.
 */
#include "game/humans/PosSuck.h"

#include "framework/events/ManagerEvent.h"
#include "framework/pools/Extends.h"
#include "game/hud/APILogic.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIPosSuck.h"

namespace Velt {

void PosSuck::Init() {
    uiPosSuck = Extends::obtain(UIGamePlay::ins->listUIPosSuck);
    uiPosSuck->Init(*this);
    canShow = false;
}

void PosSuck::OnFrame() {
    // Before `Init` there is no marker; after it the marker stays put until something sets
    // `canShow`, which `Init` clears.
    if (!canShow || !uiPosSuck) return;
    uiPosSuck->UpdatePos(APILogic::IsInScreen(Object(), UIGamePlay::ins->cam()));
}

void PosSuck::ShowUiPosSuck(bool show) {
    if (uiPosSuck) uiPosSuck->Object().SetActive(show);
}

void PosSuck::StopHit() {
    ManagerEvent::RaiseEvent(EventCMD::EVNT_HIDE_WARNING_HAND);
}

}  // namespace Velt
