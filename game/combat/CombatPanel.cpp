/*
 * Runs the attack button with its cooldown, the hearts, and an optional timed round. Combat(true)
 * sets the clock but does not start it; StartCountDown does, and the round then ends either in
 * Complete, which stops the clock, or in EndCombat when time runs out. The button has two separate
 * switches: the cooldown enables and disables it, while EnableAttack shows or hides it by reach.
 */
#include "game/combat/CombatPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/ManagerEvent.h"
#include "game/Singleton.h"
#include "game/combat/ArcLineRenderer.h"
#include "game/data/DataTutAction.h"
#include "game/data/Flags.h"
#include "game/hud/SkillCooldownUI.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/level/StatGame.h"
#include "game/player/PlayerControl.h"
#include "game/sound/SoundManager.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr float kCooldownSeconds = 5;

// True between the first pick-up of an item and its first use.
bool IsLearningToThrow() {
    return Flags::IsSet(Flags::kFirstPickItem) && !Flags::IsSet(Flags::kFirstUseItem);
}

}  // namespace

void CombatPanel::Describe(TypeBuilder<CombatPanel>& type) {
    type.Field("imgTimeFill", &CombatPanel::imgTimeFill)
        .Field("btnAttack", &CombatPanel::btnAttack)
        .Field("listImageHeart", &CombatPanel::listImageHeart)
        .Field("totalRound", &CombatPanel::totalRound)
        .Field("tapHand", &CombatPanel::tapHand)
        .Method("StartCountDown", &CombatPanel::StartCountDown)
        .Method("Complete", &CombatPanel::Complete)
        .Method("HideHand", &CombatPanel::HideHand);
}

void CombatPanel::OnCreated() {
    TakeOver(instance, *this);
}

void CombatPanel::OnStarted() {
    btnAttack->AddClick({this, &CombatPanel::Attack});
}

void CombatPanel::Combat(bool begin) {
    if (!begin) return StopRoutines();
    combatTime = timeLeft = StatGame::timeSlow;
    imgTimeFill->SetFillAmount(1);
    UpdatePlayerHeart();
}

void CombatPanel::Attack() {
    PlayerControl& player = Player();
    if (player.isDead) return;
    PlaySound(SoundName::BUTTON_CLICK);
    btnAttack->SetEnabled(false);
    player.isAttacking = true;
    const auto showCooldown = [this](float remaining, float total) {
        // Grows from 0 to 1 as the wait passes: with 4 of 5 seconds remaining it is 0.2.
        btnAttack->Object().Require<SkillCooldownUI>().SetCountDown((total - remaining) / total);
    };
    timerAttack.Set("ResetAttack", kCooldownSeconds,
                    {this, [this] { btnAttack->SetEnabled(true); }}, {this, showCooldown});
    player.arcLineRenderer->HideLine();

    // An attack without a weapon is the sting, which counts as a success at once. The weapon has
    // to be checked before ThrowProjectile, which takes it from the player.
    if (!player.currentWeapon) return player.ParrySuccess();
    player.arcLineRenderer->ThrowProjectile();
    if (IsLearningToThrow()) UIController::EndHint(DataTutAction::ActionState::USE_ITEM_TO_ATTACK);
}

void CombatPanel::EnableAttack(bool enabled) {
    ComponentExtension::SetActive(btnAttack, enabled);
    if (IsLearningToThrow()) {
        UIController::Hint(DataTutAction::ActionState::USE_ITEM_TO_ATTACK, btnAttack, enabled);
    }
}

void CombatPanel::UpdatePlayerHeart() {
    UIController::ShowHearts(listImageHeart, Player().currentHealth);
}

// Combat(true) has to come first: with timeLeft still at 0, the round would be lost at once.
// Stopping the routines keeps two countdowns from draining the same clock; a restart goes on with
// the time left.
void CombatPanel::StartCountDown() {
    StopRoutines();
    Start(CountDown());
}

Routine CombatPanel::CountDown() {
    while (timeLeft > 0) {
        timeLeft -= Time::Delta();
        // With 3 of 4 seconds left, the fill is 0.75.
        imgTimeFill->SetFillAmount(timeLeft / combatTime);
        co_await NextFrame();
    }
    EndCombat();
}

void CombatPanel::EndCombat() {
    Log::Debug("Parry failed!");
    ManagerEvent::RaiseEvent(EventCMD::PARRY_FAIL);
    Hud().ShowCombat(false, false);
    Player().isInCombat = false;
    Player().BeHit();
}

void CombatPanel::Complete() {
    // Once all rounds are done, further calls change nothing.
    if (Hud().currentRound >= totalRound) return;
    Player().ParrySuccess();
    ManagerEvent::RaiseEvent(EventCMD::PARRY_SUCC);
    Log::Debug("Parry success!");
    // Without this the countdown would run on and turn the won round into a loss.
    StopRoutines();
    if (Player().isDead) return;
    PlaySound(SoundName::HEHE);
    SoundManager::instance->ResetSound();
}

void CombatPanel::HideHand() {
    tapHand->SetActive(false);
}
