/*
 * Runs the popup in two stages. The first `ShowInit` opens the revive offer, and a later one shows
 * the defeat with its sound and animation. `GiveUp` moves from the offer to the defeat by calling
 * `ShowInit` again with the stored missions, while `Revive` brings the player back and closes the
 * popup. `isFirst` allows one offer in the popup's lifetime, and `offerOpen_` lets one answer
 * through.
 */
#include "game/screens/PopUpLose.h"

#include <utility>

#include "engine/animation/CutoutCharacter.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasTweens.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/MissionGamePlay.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/screens/LoadScene.h"
#include "game/screens/MisionRes.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {
namespace {

// Both points share y 221, so the offer slides in sideways from the left.
constexpr Vec2 kOfferOffScreen{-2200, 221};
constexpr Vec2 kOfferOnScreen{0, 221};
constexpr float kLoseSlideSeconds = 0.5f;
constexpr float kPopSeconds = 0.4f;

}  // namespace

void PopUpLose::Describe(TypeBuilder<PopUpLose>& type) {
    type.Base<PanelController>()
        .Field("misionRes", &PopUpLose::misionRes)
        .Field("misionResRevive", &PopUpLose::misionResRevive)
        .Field("btnTryAgain", &PopUpLose::btnTryAgain)
        .Field("btnHome", &PopUpLose::btnHome)
        .Field("btnGiveUp", &PopUpLose::btnGiveUp)
        .Field("btnRevive", &PopUpLose::btnRevive)
        .Field("skeletonAnimation", &PopUpLose::skeletonAnimation)
        .Field("nRevive", &PopUpLose::nRevive)
        .Field("nLose", &PopUpLose::nLose)
        .Field("imgRevive", &PopUpLose::imgRevive);
}

void PopUpLose::OnStarted() {
    btnTryAgain->AddClick({this, &PopUpLose::LoadGamePlay});
    btnHome->AddClick({this, &PopUpLose::LoadHome});
    btnGiveUp->AddClick({this, &PopUpLose::GiveUp});
    btnRevive->AddClick({this, &PopUpLose::Revive});
}

void PopUpLose::ShowInit(const std::vector<Ref<MissionGamePlay>>& listMission) {
    Object().SetActive(true);
    // `GiveUp` passes in this very vector; assigning it to itself leaves it as it is.
    listMissionTemp = listMission;
    MisionRes::InitAll(misionRes, listMission);
    MisionRes::InitAll(misionResRevive, listMission);
    Hud().ShowCombat(false, false);
    Hud().HideUI(true);
    Hud().HideInfoArea(true);
    UIGamePlay::ins->topDisplay->SetActive(false);

    // On the first call `isFirst` was true, so the offer opens and `isFirst` drops; on the next
    // call the offer stays shut.
    offerOpen_ = std::exchange(isFirst, false);
    nRevive->SetActive(offerOpen_);
    nLose->SetActive(!offerOpen_);
    // Leaves here so that the sound and animation of defeat wait until the offer is declined.
    if (offerOpen_) return OfferRevive();
    PlaySound(SoundName::LOSE);
    skeletonAnimation->Play("start", false);
    skeletonAnimation->Queue("idle", true);
}

void PopUpLose::OfferRevive() {
    imgRevive->SetAnchoredPosition(kOfferOffScreen);
    // The steps run one after another: 0.5 s of sliding, then 0.4 s for each button, 1.3 s in all.
    Tweens::Sequence(*this)
        .Append(Tweens::Anchor(*imgRevive, kOfferOnScreen, kLoseSlideSeconds).SetEase(Ease::Flash))
        .Append(Tweens::Scale(btnRevive->Object(), 1, kPopSeconds).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(btnGiveUp->Object(), 1, kPopSeconds).SetEase(Ease::OutBack));
}

bool PopUpLose::TakeOffer() {
    // The exchange closes the offer while testing it, so a second tap, on either button, gets
    // false and does nothing.
    if (!std::exchange(offerOpen_, false)) return false;
    PlaySound(SoundName::BUTTON_CLICK);
    return true;
}

void PopUpLose::GiveUp() {
    if (TakeOffer()) ShowInit(listMissionTemp);
}

void PopUpLose::Revive() {
    if (!TakeOffer()) return;
    Player().Revive();
    Back();
}

void PopUpLose::LoadGamePlay() {
    PlaySound(SoundName::BUTTON_CLICK);
    // Levels count from 1 and the list from 0, so level 1 loads entry 0.
    LoadScene::ins->Load(
        Definite::nameScenesGamePlay.at(static_cast<size_t>(Saved().currentLevel - 1)));
}

void PopUpLose::LoadHome() {
    PlaySound(SoundName::BUTTON_CLICK);
    LoadScene::ins->Load(Definite::nameSceneHome);
}

}  // namespace Velt
