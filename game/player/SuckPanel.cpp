/*
 * Runs the tapping game: StartSuck resets an attempt, the first tap starts the countdown, and each
 * tap adds blood until the bar is full or the time is up. Complete and EndSuck are the two ends,
 * one crediting the player and the other emptying them, and both go through LetGo to leave the
 * skin and perhaps begin a fight. Two seconds without a tap pause the sucking but not the
 * countdown. The blood gained is held in currentBlood, while the pulse and the pause move only the
 * drawn bar.
 */
#include "game/player/SuckPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/events/ManagerEvent.h"
#include "game/data/DataUseInGame.h"
#include "game/data/IDs.h"
#include "game/hud/UIController.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCAction.h"
#include "game/humans/NPCBase.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/level/StatGame.h"
#include "game/player/PlayerControl.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr float kSecondsUntilPause = 2;
constexpr float kPulseHeight = 0.05f;
constexpr float kPulseRiseRate = 0.2f;
constexpr float kPulseFallRate = 0.1f;
constexpr float kDrainRate = 3;

void Slide(Image& bar, float rate) {
    // The rate is in bars per second, so the drain rate of 3 empties a full bar in a third of a
    // second.
    bar.SetFillAmount(bar.FillAmount() + rate * Time::Delta());
}

}  // namespace

void SuckPanel::Describe(TypeBuilder<SuckPanel>& type) {
    type.Field("maxBlood", &SuckPanel::maxBlood)
        .Field("btnTap", &SuckPanel::btnTap)
        .Field("imgTimeFill", &SuckPanel::imgTimeFill)
        .Field("imgBloodFill", &SuckPanel::imgBloodFill)
        .Field("tapHand", &SuckPanel::tapHand);
}

void SuckPanel::OnStarted() {
    btnTap->AddClick({this, &SuckPanel::HandleTap});
    StartSuck(true);
}

void SuckPanel::StartSuck(bool suck) {
    // Comes before the early return, so passing false ends the running routines and resets
    // nothing.
    StopRoutines();
    if (!suck) return;
    isTapping = completed = isSucking = false;
    currentBlood = 0;
    timeLeft = suckTime = StatGame::timeHand;
    // currentSuck is a share of the bar: 0.05 with a maxBlood of 100 gives 5 per tap, or 20 taps
    // to fill it.
    bloodPerTap = Saved().currentSuck * static_cast<float>(maxBlood);
    imgTimeFill->SetFillAmount(1);
    imgBloodFill->SetFillAmount(0);
    Hud().HideInfoArea(true);
    tapHand->SetActive(true);
}

void SuckPanel::HandleTap() {
    // Taps after either end are dropped, or they would add blood to an attempt already settled.
    if (timeLeft <= 0 || completed) return;
    PlayerControl& player = Player();
    tapHand->SetActive(false);
    // The time starts to run with the first tap, not when the panel opens.
    if (!countdown_.Running()) {
        countdown_ = Start(CountDown());
        if (!player.currentEnemy->Npc().IsDead()) {
            ManagerEvent::RaiseEvent(EventCMD::START_COUNT_TIME);
        }
    }
    // Tells the player only when sucking begins or resumes after a pause, not on each tap.
    if (!std::exchange(isSucking, true)) player.SuckBlood(true, false);
    sinceTap_ = 0;
    if (!std::exchange(isTapping, true)) decrease_.Stop();
    // Each tap pulses the bar from where it stood, or one pulse would sink it for good.
    tapEffect_.Stop();
    tapEffect_ = Start(TapEffect());
    ManagerEvent::RaiseEvent(EventCMD::SUCK_SPAM, player.currentEnemy);

    currentBlood += bloodPerTap;
    // Rounding can finish the bar slightly early: 99.6 counts as 100. The cap keeps n_ from
    // passing maxBlood, so the equality test below holds on an overshoot.
    n_ = std::min(RoundToInt(currentBlood), maxBlood);
    player.UpdateBelly();
    // Set from currentBlood and not from the bar itself, so what a pause drained from view is back
    // with the next tap.
    imgBloodFill->SetFillAmount(currentBlood / static_cast<float>(maxBlood));
    if (n_ == maxBlood) Complete();
}

Routine SuckPanel::CountDown() {
    while (timeLeft > 0) {
        timeLeft -= Time::Delta();
        sinceTap_ += Time::Delta();
        imgTimeFill->SetFillAmount(timeLeft / suckTime);
        // Pause clears isTapping, so it runs once per lull and not on each later frame.
        if (isTapping && sinceTap_ >= kSecondsUntilPause) Pause();
        co_await NextFrame();
    }
    EndSuck();
}

// The button takes each press and its release, and a held finger fills nothing, so a pause is
// told by the taps alone.
void SuckPanel::Pause() {
    isTapping = false;
    tapHand->SetActive(true);
    // Once: the landing starts the music again. The next tap brings the sucking back.
    isSucking = false;
    Player().SuckBlood(false, false);
    tapEffect_.Stop();
    decrease_.Stop();
    decrease_ = Start(Decrease());
}

Routine SuckPanel::TapEffect() {
    const float rest = imgBloodFill->FillAmount();
    // From 0.98 the pulse rises to 1, not to 1.03. A full pulse takes a quarter second up and half
    // a second down.
    while (imgBloodFill->FillAmount() < std::min(rest + kPulseHeight, 1.0f)) {
        Slide(*imgBloodFill, kPulseRiseRate);
        co_await NextFrame();
    }
    while (imgBloodFill->FillAmount() > rest) {
        Slide(*imgBloodFill, -kPulseFallRate);
        co_await NextFrame();
    }
}

Routine SuckPanel::Decrease() {
    while (imgBloodFill->FillAmount() > 0) {
        Slide(*imgBloodFill, -kDrainRate);
        co_await NextFrame();
    }
}

void SuckPanel::Complete() {
    PlayerControl& player = Player();
    UIController& hud = Hud();
    completed = true;
    isTapping = isSucking = false;
    // The mission is credited with a whole load, even where the capacity below cuts down what the
    // player keeps.
    ReportProgress(IDs::MISSION_SUCK_BLOOD, PlayerControl::kLoad);

    const int capacity = static_cast<int>(Saved().currentCapacity);
    player.currentBlood = std::min(player.currentBlood + PlayerControl::kLoad, capacity);
    player.isFullBlood = player.currentBlood == capacity;
    player.UpdateBelly();
    hud.UpdateBlood(player.currentBlood);
    // Stops the countdown too, which would otherwise run out and have EndSuck take away the blood
    // just won.
    StopRoutines();
    imgBloodFill->SetFillAmount(1);
    tapHand->SetActive(false);
    // A dead player keeps the blood but is not released here. Revive does the detaching.
    if (player.isDead) return;

    hud.bloodFilling = false;
    hud.bloodFillAmount = 0;
    PlaySound(SoundName::HEHE);
    LetGo();
    if (player.currentEnemy->Npc().npcAction->type == NPCAction::NPC_Type::Idle) {
        ReportProgress(IDs::MISSION_SUCK_BLOOD_FROM_MAN, PlayerControl::kLoad);
        ReportProgress(IDs::MISSION_SUCK_BLOOD_FROM_WOMAN, PlayerControl::kLoad);
    }
}

void SuckPanel::EndSuck() {
    Log::Debug("Sucking failed!");
    Hud().UpdateBlood(0);
    // Failure costs all the blood carried, including loads from earlier attempts, not just this
    // one's.
    Player().currentBlood = 0;
    Player().UpdateBelly();
    StopRoutines();
    tapHand->SetActive(false);
    LetGo();
}

void SuckPanel::LetGo() {
    isSucking = false;
    Player().SuckBlood(false, true);
    // Detaching comes before the fight is set up, which must not find the mosquito still on the
    // skin.
    GameManager::instance->AttachEnemy(false);
    SoundManager::instance->ResetSound();
    ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC);
    const bool fight = Player().currentEnemy->Npc().FightsBack();
    Hud().HideInfoArea(fight);
    if (fight) GameManager::instance->SetUpBeforeCombat();
}
