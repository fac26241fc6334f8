/*
 * Reacts to the trigger volumes that the mosquito flies through, told apart by tag: props offer an
 * action, camera zones lead to a fight, and drain lights take hearts. Entry starts each reaction,
 * stays keep the camera's watch going and catch props that entry had to skip, and exit undoes the
 * offer, the warning or the drain. The camera zones work only while the first enemy in the list is
 * one who fights back.
 */
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/events/ManagerEvent.h"
#include "game/hud/UIController.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/minigames/PropView.h"
#include "game/player/PlayerControl.h"
#include "game/props/ItemInteract.h"

using namespace Engine;

namespace {

constexpr std::string_view kPropTag = "Interact";
constexpr std::string_view kCameraTag = "CCTV";
constexpr std::string_view kLightTag = "DrainLight";
constexpr float kSecondsUntilSpotted = 2;
constexpr float kAlarmSeconds = 1;
constexpr float kSecondsPerHeart = 5;
/// Stays come with the physics steps, which a short frame goes without.
constexpr float kWatchedSeconds = 2 * Time::kFixedStep;

/// The human whom the surveillance cameras alert; null when there is none who would fight.
Enemy* Guard() {
    const auto& enemies = GameManager::instance->listEnemies;
    return !enemies.empty() && enemies.front()->Npc().FightsBack() ? enemies.front().Get()
                                                                   : nullptr;
}

}  // namespace

bool PlayerControl::IsWatched() const {
    // No exit has to clear this: once the stays cease to refresh lastWatched_, the answer turns
    // false by itself.
    return Time::Now() - lastWatched_ <= kWatchedSeconds;
}

void PlayerControl::OnTriggerEnter(Collider& other) {
    // Entries during a fight are dropped. OnTriggerStay makes up for a prop missed this way.
    if (isInCombat) return;
    const std::string& tag = other.Object().tag;
    if (tag == kPropTag) {
        if (auto* prop = other.Object().Get<ItemInteract>()) EnterProp(*prop);
    } else if (tag == kCameraTag && !inLobby && Guard()) {
        ManagerEvent::RaiseEvent(EventCMD::CCTV_DETECTED);
        // Starts the two seconds that OnTriggerStay measures, and counts as watched before the
        // first stay arrives.
        tInCCTVZone = lastWatched_ = Time::Now();
        Hud().ShowWarningCombat(true);
    } else if (tag == kLightTag && !isDead && !isHavingShield && !isInvisible) {
        // Ends a drain already running, or two lights would take hearts at double the rate.
        draining_.Stop();
        draining_ = Start(Drain());
    }
}

void PlayerControl::EnterProp(ItemInteract& prop) {
    currentItem = prop;
    if (const auto* view = prop.Object().Get<Velt::PropView>()) view->Foresee();
    prop.SetInteractable(true);
    isAtContainer = true;
    const bool isContainer = prop.typeItemInteract == ItemInteract::TypeItemInteract::BLOOD_CONTAIN;
    // A blood container offers its action only to a mosquito carrying at least a full load. Other
    // props offer it regardless.
    Hud().ShowAction(!isContainer || currentBlood >= kLoad);
}

void PlayerControl::OfferPropAgain() {
    if (!isAtContainer || !currentItem || !CanBeChallenged()) return;
    currentItem->SetInteractable(true);
    Hud().ShowAction(true);
}

void PlayerControl::OnTriggerStay(Collider& other) {
    // A prop that was reached during a fight or a cut scene is offered once it is over: no exit
    // and entry would come while the mosquito stays where it is.
    if (other.Object().tag == kPropTag) {
        auto* prop = other.Object().Get<ItemInteract>();
        if (prop && !isAtContainer && CanBeChallenged() && !isAttached && !isDoingCinematic) {
            EnterProp(*prop);
        }
        return;
    }
    if (other.Object().tag != kCameraTag || inLobby || !CanBeChallenged() || !Guard()) return;
    lastWatched_ = Time::Now();
    // After an entry at second 10, stays up to second 12 only refresh the watch. The first one
    // from then on raises the alarm.
    if (!Time::Reached(Time::Now(), tInCCTVZone + kSecondsUntilSpotted)) return;

    currentEnemy = Guard();
    prePos = Object().Position();
    ManagerEvent::RaiseEvent(EventCMD::CCTV_ESCAPED);
    // The warning gives way to the fight, which follows one second later through the timer below.
    Hud().ShowWarningCombat(false);
    GameManager::instance->SetUpBeforeCombat();
    delayCombatTimer.Set("Combat", kAlarmSeconds,
                         {this, [] { ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC); }});
}

void PlayerControl::OnTriggerExit(Collider& other) {
    const std::string& tag = other.Object().tag;
    if (tag == kPropTag && currentItem) {
        currentItem->SetInteractable(false);
        // currentItem still points at the prop after this, so isAtContainer is what tells whether
        // one is in reach.
        isAtContainer = false;
        Hud().ShowAction(false);
    } else if (tag == kCameraTag) {
        ManagerEvent::RaiseEvent(EventCMD::CCTV_ESCAPED);
        if (!inLobby) Hud().ShowWarningCombat(false);
    } else if (tag == kLightTag && draining_) {
        // Empties the handle as well as stopping the routine, so a further exit finds nothing to
        // stop.
        std::exchange(draining_, {}).Stop();
        Hud().ShowWarningCombat(false);
    }
}

Routine PlayerControl::Drain() {
    while (!isDead) {
        // The wait comes first, so a light left within five seconds costs no heart. Death may come
        // from elsewhere during the wait, hence the second check.
        co_await Seconds{kSecondsPerHeart};
        if (isDead) break;
        Hud().ShowBeLaserDMG(true);
        LoseHeart();
    }
}
