/*
 * Carries out the mosquito's longer actions: sucking, releasing blood, placing a recorder and
 * dashing to a rescue. They run as routines and tweens, so the calls that start them return before
 * the action is over. ReleaseBlood flies to the prop, Release then drains the blood frame by
 * frame, and EndRelease restores the controls and the position.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataUseInGame.h"
#include "game/data/GameData.h"
#include "game/data/IDs.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/Enemy.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/props/ItemInteract.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr float kLandingFadeSeconds = 0.1f;
// Shared by GoTo and the wait in Recorder, which must stay equal for the unpacking to begin on
// arrival.
constexpr float kApproachSeconds = 1;
constexpr float kUnpackSeconds = 1.2f;
constexpr float kHoldSeconds = 1;
constexpr float kLetGoSeconds = 0.5f;
constexpr float kBackOffDistance = 0.1f;

}  // namespace

void PlayerControl::AttachNPC(bool at) {
    isAttached = at;
    // Having just stopped, it would otherwise hover again on the skin.
    if (at) CancelCalls();
    PlaySound(at ? SoundName::LANDING : SoundName::MOSQUITO);
    animator->CrossFade(at ? "Sting_Start" : "Fly", kLandingFadeSeconds);
}

void PlayerControl::SuckBlood(bool suck, bool full) {
    if (!isAttached) return;
    // Drops a posture still waiting for its frame, so the latest request wins. `suck` goes before
    // `full`, which counts only when sucking ends.
    suckPosture_.Stop();
    PlaySound(suck ? SoundName::SUCK : SoundName::LANDING);
    suckPosture_ = Start(SuckPosture(suck ? "Suck" : full ? "Fly" : "Sting_Start"));
}

Routine PlayerControl::SuckPosture(const char* state) {
    co_await NextFrame();
    // Checked after the wait, since the mosquito may have died in that frame.
    if (!isDead) ChangeAnim(state);
}

/// Gives the turn, which ends with the move.
Tween PlayerControl::GoTo(const ItemInteract& prop, const Vec3& localEuler) {
    // A tween heeds no collider: from beside a jar, below its rim, it would pass through its side,
    // which the camera behind shows see-through. It goes over what stands in the way, or else
    // straight as before.
    const Vec3 spot = prop.posAction->Position();
    const std::vector<Vec3> way =
        WayPast(Object().Position(), spot, {}).value_or(std::vector{spot});
    // The legs share the time evenly: with three places each takes a third of a second, so the
    // move still lasts as long as the turn.
    const float leg = kApproachSeconds / static_cast<float>(way.size());
    const Tween approach = Tweens::Sequence(*this);
    for (size_t corner = 0; corner + 1 < way.size(); ++corner) {
        approach.Append(Tweens::Move(Object(), way[corner], leg).SetEase(Ease::Linear));
    }
    approach.Append(Tweens::Move(Object(), spot, leg));
    return Tweens::RotateLocal(Object(), FromEuler(localEuler), kApproachSeconds);
}

void PlayerControl::ReleaseBlood() {
    playerCollider->SetEnabled(false);
    Hud().HideUI(true);
    // Holds the prop by value, because `currentItem` may change during the approach.
    const auto pour = [this, container = currentItem] {
        GameManager::instance->ChangeCamAction(true);
        releasing_.Stop();
        releasing_ = Start(Release());
        container->Do(currentBlood);
    };
    GoTo(*currentItem, currentItem->Object().Euler() + Vec3(0, 180, 0)).OnComplete({this, pour});
}

Routine PlayerControl::Release() {
    // Kept aside, as `currentBlood` counts down below while EndRelease still needs the full
    // amount.
    const int amount = currentBlood;
    isAtContainer = isDoingCinematic = true;
    StopMoving();
    // The whole amount is stored and saved before the draining is shown, so the save does not
    // depend on the loop finishing.
    AddTo(Saved().storedBlood, amount);
    DataUseInGame::SaveData();

    const float startFill = Hud().bloodFillAmount;
    for (float elapsed = 0; elapsed < releaseTime;) {
        elapsed += Time::Delta();
        // Scales from the starting values: with 80 blood, a fill of 0.8 and 4 seconds, one second
        // in leaves 0.75, so 60 blood and a fill of 0.6. The clamp makes the last pass end at 0
        // when the frame overshoots.
        const float left = 1 - Clamp01(elapsed / releaseTime);
        UIController& hud = Hud();
        hud.bloodFillAmount = startFill * left;
        SetN(RoundToInt(hud.bloodFillAmount * 100));
        currentBlood = static_cast<int>(static_cast<float>(amount) * left);
        hud.UpdateBlood(currentBlood);
        UpdateBelly();
        co_await NextFrame();
    }
    EndRelease(amount);
}

void PlayerControl::EndRelease(int amount) {
    ReportProgress(IDs::MISSION_FILL_BLOOD, amount);
    isAtContainer = isDoingCinematic = isFullBlood = false;
    currentBlood = 0;
    playerCollider->SetEnabled(true);
    Hud().cachedBlood = 0;
    Hud().bloodFillAmount = 0;
    // A boost may still be running and will divide by its scale when it ends, so its factor has to
    // be in the speed.
    speed = Saved().currentSpeed * boosterControl->SpeedFactor();
    UpdateBelly();
    Hud().HideUI(false);
    Object().SetPosition(prePos);
    GameManager::instance->ChangeCamAction(false);
    UIGamePlay::ins->UpdateStat();
}

void PlayerControl::SetN(int value) {
    // Going from 80 to 75 reports 5; a rise is stored without a report.
    if (value < n_) ReportProgress(IDs::MISSION_FILL_BLOOD, n_ - value);
    n_ = value;
}

void PlayerControl::PlaceRecorder() {
    currentItem->Do();
    Start(Recorder(currentItem));
}

// Takes the prop as its own argument, so a later change of `currentItem` does not matter. The
// waits add up to 3.7 seconds before the normal posture returns.
Routine PlayerControl::Recorder(Ref<ItemInteract> prop) {
    // At a prop EnemyDetection returns early without calling Lose, so the aim is ended here.
    if (currentEnemy) currentEnemy->Aim(false);
    GoTo(*prop, prop->Object().Euler() * Vec3(1, -1, 1));
    co_await Seconds{kApproachSeconds};
    Hud().HideUI(true);
    ChangeAnim("PlaceThing");
    co_await Seconds{kUnpackSeconds};
    wiretap->SetActive(true);
    co_await Seconds{kHoldSeconds};
    // The parent comes first because the zeroed position and rotation are relative to it; the
    // wiretap then stays at the prop when the mosquito backs off.
    wiretap->SetParent(&*prop->posAction);
    wiretap->SetLocalPosition({});
    wiretap->SetLocalRotation({});
    co_await Seconds{kLetGoSeconds};
    NormalPosture();
    Hud().HideUI(false);
    Tweens::Move(Object(), Behind(kBackOffDistance), kApproachSeconds);
    // Called as the backing off starts, without waiting for it.
    prop->Done();
}

void PlayerControl::RescueCinematic(const Vec3& position, Action act) {
    // Stored before the dash, whose arrival calls FinishRescue to run it.
    rescue_ = std::move(act);
    BeginDash();
    Dash(position, {this, &PlayerControl::FinishRescue});
}

void PlayerControl::FinishRescue() {
    // Empties the member before the call, so the action can itself begin another rescue.
    std::exchange(rescue_, {})();
}
