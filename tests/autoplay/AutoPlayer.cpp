#include "tests/autoplay/AutoPlayer.h"

#include "game/combat/CombatPanel.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/GameManager.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
#include "game/player/SuckPanel.h"
#include "game/screens/LoadScene.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/PopUpWin.h"
#include "game/screens/UIHome.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {
namespace {

bool Shown(const Ref<Component>& component) {
    return component && component->Object().IsActiveInHierarchy();
}

}  // namespace

void AutoPlayer::Act() {
    doing_ = Decide();
    thumbs_.Rest();
}

std::string_view AutoPlayer::Decide() {
    if (LoadScene::ins->IsSwitching()) return "transition";
    if (UIGamePlay::ins) return PlayLevel();
    if (UIHome::ins) thumbs_.Tap(UIHome::ins->btnStart);
    return "title";
}

std::string_view AutoPlayer::PlayLevel() {
    const UIGamePlay& screen = *UIGamePlay::ins;
    if (Shown(screen.popUpWin)) {
        thumbs_.Tap(screen.popUpWin->btnClaim);
        return "win-popup";
    }
    if (Shown(screen.popUpLose)) {
        if (!thumbs_.Tap(screen.popUpLose->btnRevive)) thumbs_.Tap(screen.popUpLose->btnTryAgain);
        return screen.popUpLose->nRevive->IsActive() ? "revive-popup" : "lose-popup";
    }
    if (Shown(screen.popUpSetting)) {
        thumbs_.Tap(screen.popUpSetting->btnBack);
        return "settings";
    }
    if (Shown(Hud().suckPanel)) {
        thumbs_.Tap(Hud().suckPanel->btnTap);
        return "suck";
    }
    if (!Pilot::HasControls() || VeltManager::ins->IsWon()) return "watch";
    if (!Shown(Hud().combatPanel)) return errands_.Run();
    fighter_.Fight();
    return "fight";
}

}  // namespace Autoplay
