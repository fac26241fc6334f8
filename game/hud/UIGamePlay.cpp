/*
 * Refreshes a level's balances and mission rows, pools its target markers and opens its popups,
 * mostly in answer to events. Attaching to a human frees the markers, and detaching restores those
 * of open missions; a fight hides the mission rows, and its end runs both restoring steps. The
 * camera and canvas come from Hud() at each call, so a UIController has to exist first. The popups
 * also set the time scale: settings stop time, losing and winning start it again.
 */
#include "game/hud/UIGamePlay.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/events/ManagerEvent.h"
#include "framework/pools/Extends.h"
#include "game/base/BalanceDisplay.h"
#include "game/hud/MissionGamePlay.h"
#include "game/hud/TargetIndicator.h"
#include "game/hud/UIController.h"
#include "game/hud/UIHpEnemy.h"
#include "game/hud/UIPosSuck.h"
#include "game/level/VeltManager.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/PopUpWin.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {

void UIGamePlay::Describe(TypeBuilder<UIGamePlay>& type) {
    type.Base<PanelController>()
        .Field("btnSetting", &UIGamePlay::btnSetting)
        .Field("listIndicator", &UIGamePlay::listIndicator)
        .Field("listUIPosSuck", &UIGamePlay::listUIPosSuck)
        .Field("listmissionGamePlay", &UIGamePlay::listmissionGamePlay)
        .Field("popUpSetting", &UIGamePlay::popUpSetting)
        .Field("popUpLose", &UIGamePlay::popUpLose)
        .Field("popUpWin", &UIGamePlay::popUpWin)
        .Field("txtCoin", &UIGamePlay::txtCoin)
        .Field("txtStoredBlood", &UIGamePlay::txtStoredBlood)
        .Field("topDisplay", &UIGamePlay::topDisplay)
        .Field("uIHpEnemy", &UIGamePlay::uIHpEnemy)
        .Field("notiBattle", &UIGamePlay::notiBattle)
        .Field("imgBlock", &UIGamePlay::imgBlock);
}

void UIGamePlay::OnCreated() {
    PanelController::OnCreated();
    // The first panel keeps ins; a later one does not replace it while it is set.
    if (!ins) ins = this;
}

void UIGamePlay::OnStarted() {
    const auto leaveCombat = [this] {
        ShowMision(true);
        CheckIndicator();
    };
    btnSetting->AddClick({this, &UIGamePlay::ShowPopUpSetting});
    ManagerEvent::RegEvent(EventCMD::ENVENT_SHOW_POP_UP_LOSE, {this, &UIGamePlay::ShowPopUplose});
    ManagerEvent::RegEvent(EventCMD::EVENT_SHOW_POP_UP_WIN, {this, &UIGamePlay::ShowPopUpWin});
    ManagerEvent::RegEvent(EventCMD::ENVENT_DETACH_NPC, {this, &UIGamePlay::CheckIndicator});
    ManagerEvent::RegEvent(EventCMD::EVENT_ATTACH_NPC, {this, &UIGamePlay::UnActiveIndicator});
    ManagerEvent::RegEvent(EventCMD::TRIGGER_COMBAT, {this, [this] { ShowMision(false); }});
    ManagerEvent::RegEvent(EventCMD::EXIT_COMBAT, {this, leaveCombat});
    UpdateStat();
}

Camera& UIGamePlay::cam() const {
    return Hud().GetMainCamera();
}

Canvas& UIGamePlay::canvas() const {
    return Hud().GetCanvas();
}

void UIGamePlay::UpdateStat() {
    ShowBalances(*txtCoin, *txtStoredBlood);
}

void UIGamePlay::UpdateMision(int id) {
    for (const auto& row : listmissionGamePlay) {
        if (row->ID == id) row->UpdateMision();
    }
}

void UIGamePlay::GetIndicator(SceneObject& target, int index) {
    // CheckIndicator pairs markers with missions by place in listIndicator, not by the index given
    // here, so the marker at place i has to hold the target of mission i.
    Extends::obtain(listIndicator).Init(target, cam(), index);
}

void UIGamePlay::CheckIndicator() {
    const std::vector<DataMissionComplete>& states = VeltManager::ins->stateMision;
    // Stops at the shorter list. With values 0, 1, 0 and three markers, the first and third show
    // and the second is hidden; markers past the last mission are left as they are.
    for (size_t i = 0; i < std::min(states.size(), listIndicator.size()); ++i) {
        listIndicator[i]->Object().SetActive(states[i].value != 1);
    }
}

void UIGamePlay::UnActiveIndicator() {
    Extends::freeAll(listIndicator);
}

void UIGamePlay::ShowMision(bool isShow) {
    if (!listmissionGamePlay.empty()) {
        // Switches the parent of the first row, which takes the other rows with it only if they
        // share that parent. An empty list has nothing to switch.
        listmissionGamePlay.front()->Object().Parent()->SetActive(isShow);
    }
}

void UIGamePlay::ShowPopUpSetting() {
    PlaySound(SoundName::BUTTON_CLICK);
    Time::SetScale(0);
    PushPanelToTop(popUpSetting).ShowInit(true);
}

// These two can fall due in the very frame of a pause. They then cover the settings, and nothing
// that they offer would work while time stands still.
void UIGamePlay::ShowPopUplose() {
    // Tested before the time scale is touched, so a loss that comes after the win changes nothing.
    if (VeltManager::ins->IsWon()) return;
    Time::SetScale(1);
    PushPanelToTop(popUpLose).ShowInit(listmissionGamePlay);
}

void UIGamePlay::ShowPopUpWin() {
    Time::SetScale(1);
    PushPanelToTop(popUpWin).ShowInit(listmissionGamePlay);
}

}  // namespace Velt
