/*
 * Moves the human in a fight and runs its attacks. StartAttack uses up canAttack and winds up;
 * Strike then picks a swat if the mosquito is in a zone, or else the spray. Both set timers that
 * end in npcBase->ActionDone. OnFrame runs the cooldown alongside and gives canAttack back.
 */
#include <utility>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ManagerEvent.h"
#include "framework/helpers/Ez.h"
#include "game/humans/AttackSpray.h"
#include "game/humans/CheckMosquitoInRange.h"
#include "game/humans/NPCAction.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kChaseSpeedFactor = 1.5f;
constexpr float kArrivedDistance = 0.1f;
constexpr float kFloorSearchDistance = 1;
constexpr float kFaceSeconds = 0.2f;
constexpr float kWindUpSeconds = 2;
constexpr float kSwatHitSeconds = 0.5f;
constexpr float kSwatSeconds = 2;
constexpr float kSprayFadeSeconds = 0.1f;
constexpr float kHighSprayHeight = 3;

Vec3 MosquitoPosition() {
    return Player().Object().Position();
}

}  // namespace

bool NPCAction::isInCombat() const {
    return npcBase->stateNPC == STATE_NPC::COMBAT;
}

bool NPCAction::PlayerIsDead() const {
    // No player counts as dead; testing that first means health is read only when there is one.
    return !GameManager::instance->player || Player().currentHealth <= 0;
}

bool NPCAction::EnemyInRangeAttack() const {
    return glm::length(ToMosquito()) <= rangeAttack;
}

bool NPCAction::isMoveToPointCloseToPlayer() const {
    return agent->RemainingDistance() < kArrivedDistance;
}

bool NPCAction::isTargetInNavmesh() const {
    return Navigation::SamplePosition(Flat(MosquitoPosition()), kFloorSearchDistance).has_value();
}

Vec3 NPCAction::ToMosquito() const {
    return Flat(MosquitoPosition() - Object().Position());
}

void NPCAction::OnFrame() {
    if (canAttack) return;
    timeCurrent += Ez::TimeMod();
    if (timeCurrent < speedAttack) return;
    // Keeps the overshoot: at 4.6 seconds of a 4.5 second cooldown, 0.1 counts towards the next.
    timeCurrent -= speedAttack;
    canAttack = true;
}

void NPCAction::Idle() {
    // Returns before the agent is touched, as it can be null.
    if (type == NPC_Type::Idle) return PlayAnimOnce(animDefault);
    agent->isStopped = true;
    PlayAnimOnce("Idle");
    ShowItem(kNoItem);
}

void NPCAction::MoveToEnemy() {
    ChaseEnemy(MosquitoPosition());
}

void NPCAction::MoveToPointCloseToPlayer() {
    ChaseEnemy(Navigation::ClosestEdge(Flat(MosquitoPosition())).value_or(MosquitoPosition()));
}

void NPCAction::ChaseEnemy(const Vec3& point) {
    // Idle and StartAttack leave the agent stopped, so a chase has to release it.
    agent->isStopped = false;
    agent->speed = config.speedMove * kChaseSpeedFactor;
    agent->SetDestination(point);
    PlayAnimOnce("Chase");
    ShowItem(kSwatter);
}

void NPCAction::FaceMosquito() {
    const Vec3 offset = ToMosquito();
    // With almost no offset there is no heading to turn to. The limit is a squared length, about
    // 0.03 units.
    if (glm::dot(offset, offset) > 0.001f) {
        Tweens::Rotate(Object(), LookRotation(offset), kFaceSeconds);
    }
}

void NPCAction::StartAttack() {
    FaceMosquito();
    agent->isStopped = true;
    // Takes the permission and tests it in one step. During the cooldown the human just turns and
    // stops, and this call leads to no ActionDone.
    if (std::exchange(canAttack, false)) Attack();
}

void NPCAction::Attack() {
    npcBase->managerTimer.RemoveTimer("delayAttackdsadas");
    npcBase->managerTimer.Set("delayAttackdsadas", kWindUpSeconds, {this, &NPCAction::Strike});
}

void NPCAction::Strike() {
    // Read after the wind-up, so it counts where the mosquito is now; the top zone wins if both
    // hold it.
    if (checkTop->isInRange) {
        Swat("Attack_3_high", "checlHitTop", checkTop);
        ShowItem(kSwatter);
    } else if (checkBot->isInRange) {
        Swat("Attack_3_low", "checkHitBot", checkBot);
    } else {
        Spray();
    }
}

void NPCAction::Swat(std::string_view state, const char* checkKey,
                     const Ref<CheckMosquitoInRange>& zone) {
    PlayAnimOnce(state);
    // The zone is tested again after half a second, so a mosquito that has left by then escapes
    // the hit.
    npcBase->managerTimer.Set(checkKey, kSwatHitSeconds,
                              {this, [zone] { CheckHitMosquito(*zone); }});
    npcBase->managerTimer.Set("delayActionAttack", kSwatSeconds,
                              {this, [this] { npcBase->ActionDone(); }});
}

void NPCAction::Spray() {
    const bool high = MosquitoPosition().y > kHighSprayHeight;
    PlayAnimOnce(high ? "Attack_1_High" : "Attack_1_Low", kSprayFadeSeconds);
    const auto end = [this] {
        npcBase->ActionDone();
        attackSpray->Stop();
    };
    const auto aim = [this] {
        attackSpray->Attack(Player().Object());
        npcBase->RotateNPC(MosquitoPosition());
    };
    // With the default speedAttack, ActionDone comes 2 + 4.5 = 6.5 seconds after the wind-up
    // began; for a swat it is 2 + 2 = 4.
    npcBase->managerTimer.Set("delayActionAttack", speedAttack, {this, end}, {this, aim});
    ShowItem(kSprayCan);
}

void NPCAction::CheckHitMosquito(const CheckMosquitoInRange& zone) {
    if (zone.isInRange) ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
}

void NPCAction::CancelAttack() {
    // These must match the keys set in Attack, Swat and Spray letter for letter, or a dropped
    // attack would still hit or report.
    for (const char* key :
         {"delayAttackdsadas", "checlHitTop", "checkHitBot", "delayActionAttack"}) {
        npcBase->managerTimer.RemoveTimer(key);
    }
    attackSpray->Stop();
}

void NPCAction::OnStartAttack() {
    attackSpray->spray->Play();
}

void NPCAction::ShowItem(int index) {
    // kNoItem is -1 and equals no index, so it hides everything.
    for (size_t i = 0; i < listItem.size(); ++i) listItem[i]->SetActive(std::cmp_equal(i, index));
}

}  // namespace Velt
