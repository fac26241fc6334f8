#include "game/humans/PosSuck.h"

#include "engine/render/Gl.h"
#include "framework/events/ManagerEvent.h"
#include "framework/pools/Extends.h"
#include "game/hud/APILogic.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIPosSuck.h"
#include "game/level/MapManager.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/props/PoolGamePlay.h"
#include "game/screens/LoadScene.h"
#include "game/screens/UIHome.h"

using namespace Engine;

namespace Velt {

void PosSuck::Init() {
    uiPosSuck = Extends::obtain(UIGamePlay::ins->listUIPosSuck);
    uiPosSuck->Init(*this);
    canShow = false;
}

void PosSuck::OnFrame() {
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
