/*
 * Runs the title screen: `OnStarted` loads the save, wires the buttons and starts `FillBar`, a
 * timed bar that ends by showing the play button. The bar follows the clock only and waits for no
 * actual loading. `LoadSceneMision` picks the scene by the first-play flag, and the popups are
 * pushed on top as panels.
 */
#include "game/screens/UIHome.h"

#include "engine/core/Time.h"
#include "game/base/PopUpMision.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/level/Definite.h"
#include "game/screens/LoadScene.h"
#include "game/screens/PopUpSetting.h"

using namespace Engine;

namespace Velt {

void UIHome::Describe(TypeBuilder<UIHome>& type) {
    type.Base<PanelController>()
        .Field("btnStart", &UIHome::btnStart)
        .Field("btnSetting", &UIHome::btnSetting)
        .Field("popUpSetting", &UIHome::popUpSetting)
        .Field("popUpMision", &UIHome::popUpMision)
        .Field("imgLoading", &UIHome::imgLoading)
        .Field("nLoading", &UIHome::nLoading)
        .Field("btnPlay", &UIHome::btnPlay)
        .Field("loadingTime", &UIHome::loadingTime)
        .Field("fillWidth", &UIHome::fillWidth)
        .Field("imgPoint", &UIHome::imgPoint);
}

void UIHome::OnCreated() {
    PanelController::OnCreated();
    if (!ins) ins = this;
}

void UIHome::OnStarted() {
    DataUseInGame::LoadData();
    btnSetting->AddClick({this, &UIHome::ShowPopUpSetting});
    btnStart->AddClick({this, &UIHome::LoadSceneMision});
    // Without a bar image no routine runs, and `nLoading` and `btnPlay` are left as they are.
    if (imgLoading) Start(FillBar());
}

Routine UIHome::FillBar() {
    const float startX = imgPoint->AnchoredPosition().x;
    for (float x = 0; x < 1;) {
        // With a `loadingTime` of 2 and frames of 0.5 s, x goes 0.25, 0.5, 0.75, 1. A time of 0 or
        // less fills the bar in one step.
        x = loadingTime > 0 ? std::min(x + Time::Delta() / loadingTime, 1.0f) : 1;
        imgLoading->SetFillAmount(x);
        imgPoint->SetAnchoredX(startX + x * fillWidth);
        // Waits after the last step too, so the full bar gets a frame of its own before the swap.
        co_await NextFrame();
    }
    nLoading->SetActive(false);
    btnPlay->SetActive(true);
}

void UIHome::LoadSceneMision() {
    if (Flags::IsSet(Flags::kFirstPlay)) return LoadScene::ins->Load(Definite::nameSceneHome);
    // A save that has lost its flag would otherwise play another level's missions in this room.
    Saved().currentLevel = 1;
    DataUseInGame::SaveData();
    LoadScene::ins->Load(Definite::nameScenesGamePlay.front());
    // A second tap now finds the flag set and asks for home, but `Load` ignores it while the first
    // switch runs.
    Flags::Set(Flags::kFirstPlay);
}

void UIHome::ShowPopUpSetting() {
    PushPanelToTop(popUpSetting).ShowInit(false);
}

void UIHome::ShowPopUpMision() {
    PushPanelToTop(popUpMision);
}

}  // namespace Velt
