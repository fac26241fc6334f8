/*
 * Holds a human's health and state and turns game events into behaviour: it offers spots to suck,
 * warns of and starts a fight, and handles hits, stun and death. OnCreated binds the sibling
 * components, OnStarted registers the handlers, and Init loads the level's health and starts the
 * routine. The handlers steer by stateNPC: idle pauses the routine, move resumes it, and a stun
 * suspends combat for a while. Delays run in managerTimer under keys, so that a later event can
 * replace or cancel them.
 */
#include "game/humans/NPCBase.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataItem.h"
#include "game/data/DataLevel.h"
#include "game/data/DataSuck.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIHpEnemy.h"
#include "game/humans/AttackSpray.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCAction.h"
#include "game/humans/PosSuck.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/level/StatGame.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Pirra;
using namespace Velt;

namespace {

constexpr float kSecondsUntilWarning = 3;
constexpr float kWarningSeconds = 2;
constexpr float kDetachSeconds = 0.5f;
constexpr float kHumanStunSeconds = 2;
constexpr float kFallSeconds = 2;
constexpr int kStingDamage = 10;
/// Fallen on his back, a human lies round where he stood: his head this far behind, his feet this
/// far ahead, his arms spread this far to each side, about this high and this thick.
constexpr float kFallBehind = 2.4f;
constexpr float kFallAhead = 1.9f;
constexpr float kArmSpan = 1.9f;
constexpr float kBodyHeight = 0.8f;
// Kept below kBodyHeight: the sphere's lowest point is 0.8 - 0.6 = 0.2 above his position, and for
// an arm 0.5 - 0.25 = 0.25, so the casts do not scrape along the floor.
constexpr float kBodyRadius = 0.6f;
constexpr float kArmHeight = 0.5f;
constexpr float kArmRadius = 0.25f;
/// What he must not lie in: furniture, props and the room.
constexpr LayerMask kFallObstacles = LayerMask::Of({0, 8, 9, 10});
/// How far he may stagger before he falls, and the ways that he tries, as many as this.
constexpr std::array kFallSteps{0.0f, 0.7f, 1.4f, 2.1f, 2.8f};
constexpr int kFallSpokes = 12;
constexpr float kStaggerSeconds = 0.4f;
constexpr float kStaggerPerSecond = 3.5f;
/// The turns that he tries, the nearest first.
constexpr std::array kFallTurns{0.0f,   30.0f,  -30.0f,  60.0f,  -60.0f,  90.0f,
                                -90.0f, 120.0f, -120.0f, 150.0f, -150.0f, 180.0f};

}  // namespace

void NPCBase::Describe(TypeBuilder<NPCBase>& type) {
    type.Field("walkSoundInterval", &NPCBase::walkSoundInterval)
        .Field("isWalking", &NPCBase::isWalking)
        .Field("posSucks", &NPCBase::posSucks)
        .Field("effectHit", &NPCBase::effectHit)
        .Field("effectAngry", &NPCBase::effectAngry)
        .Field("cam", &NPCBase::cam)
        .Field("hpMax", &NPCBase::hpMax)
        .Method("StartWalkSound", &NPCBase::StartWalkSound)
        .Method("StopWalkSound", &NPCBase::StopWalkSound);
}

// Not at the start: with the level's row at hand, the director's start runs `Init` to its end.
void NPCBase::OnCreated() {
    collider = Object().Require<Collider>();
    enemy = Object().Require<Enemy>();
    npcAction = Object().Require<NPCAction>();
    // Gives an idle human some health before any Init, so that a test such as hpCurrent > 0
    // passes.
    if (npcAction->type == NPCAction::NPC_Type::Idle) hpCurrent = 1;
}

void NPCBase::OnStarted() {
    // Events go to all humans. AttachNPC and InRange compare the payload's npc with this one; the
    // other handlers act whichever human was meant.
    ManagerEvent::RegEvent(EventCMD::EVENT_ATTACH_NPC, {this, &NPCBase::AttachNPC});
    ManagerEvent::RegEvent(EventCMD::ENVENT_DETACH_NPC, {this, &NPCBase::DetachNPC});
    ManagerEvent::RegEvent(EventCMD::NPC_IN_RANGE, {this, &NPCBase::InRange});
    ManagerEvent::RegEvent(EventCMD::EVENT_GO_COMBAT, {this, &NPCBase::OnCombat});
    ManagerEvent::RegEvent(EventCMD::CHANGE_SPEED_GAME, {this, &NPCBase::ChangeSpeed});
    ManagerEvent::RegEvent(EventCMD::HIT_HEAD_NPC, {this, &NPCBase::Stun});
    ManagerEvent::RegEvent(EventCMD::DEAD, {this, [this] { collider->SetEnabled(false); }});
}

Task<> NPCBase::Init() {
    const DataLevel* level = co_await DataLevel::Require(Saved().currentLevel);
    // Health is in place before npcAction->Init sets the human going.
    hpCurrent = hpMax = static_cast<float>(level->BloodNPC);
    for (const auto& spot : posSucks) spot->Init();
    npcAction->Init();
}

bool NPCBase::FightsBack() const {
    return !IsDead() && npcAction->type != NPCAction::NPC_Type::Idle;
}

void NPCBase::InRange(const Payload& payload) {
    const auto& report = std::any_cast<const Definite::InputNPCInRange&>(payload);
    if (report.npc != this) return;

    if (stateNPC != STATE_NPC::COMBAT) {
        if (!report.isInRange) {
            OfferSpot(nullptr);
            managerTimer.Stop(AUTO_COMBAT_TIMER_KEY);
        } else if (!posSucks.empty()) {
            // std::ranges::min needs at least one element, hence the test for an empty list above.
            OfferSpot(std::ranges::min(posSucks, {}, [](const Ref<PosSuck>& spot) {
                return glm::distance(spot->Object().Position(), Player().Object().Position());
            }));
            Hud().ShowAction(true);
            // An idle or dead human still offers its spot but starts no countdown and keeps its
            // state.
            if (!FightsBack()) return;
            managerTimer.Set(AUTO_COMBAT_TIMER_KEY, kSecondsUntilWarning,
                             {this, &NPCBase::WarnOfCombat});
        }
        if (IsDead()) return;
    }
    if (report.isInRange) {
        OnStateIddle();
    } else if (stateNPC != STATE_NPC::MOVE) {
        OnStateMove();
    }
}

// A null offer matches no spot, so it hides them all and clears the player's current item.
void NPCBase::OfferSpot(const Ref<PosSuck>& offered) {
    for (const auto& spot : posSucks) {
        spot->canShow = spot == offered;
        spot->ShowUiPosSuck(spot->canShow);
    }
    Player().currentItem = offered;
}

void NPCBase::WarnOfCombat() {
    Hud().ShowWarningCombat(true);
    // Uses the same key as the first stage, so one Stop cancels whichever is pending. The fight
    // comes 3 + 2 = 5 seconds after the mosquito came into range.
    managerTimer.Set(AUTO_COMBAT_TIMER_KEY, kWarningSeconds, {this, &NPCBase::TurnOnMosquito});
}

void NPCBase::TurnOnMosquito() {
    // Hidden before the tests below, so that the warning goes away even when no fight follows.
    Hud().ShowWarningCombat(false);
    PlayerControl& player = Player();
    if (stateNPC != STATE_NPC::IDLE || !player.CanBeChallenged()) return;
    Hud().ShowSuck(false, false);
    Hud().HideInfoArea(true);
    // Stored before the detach event and the combat setup, so it holds where the player was until
    // then.
    player.prePos = player.Object().Position();
    ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC);
    GameManager::instance->SetUpBeforeCombat();
}

void NPCBase::AttachNPC(const Payload& payload) {
    const auto& suck = std::any_cast<const DataSuck&>(payload);
    if (suck.npc != this) return;
    // No challenge may come while the mosquito is attached. Leaving range and attaching both end
    // the countdown.
    managerTimer.Stop(AUTO_COMBAT_TIMER_KEY);
    collider->SetEnabled(false);
    posSuckCurrent = suck.currentItem->Get<PosSuck>();
    ShowAllUiPosSuck(false);
    // For a dead human this would overwrite DIE with IDLE and pause its animation.
    if (!IsDead()) OnStateIddle();
}

void NPCBase::DetachNPC() {
    // Undoes the switch-off in AttachNPC, for dead humans too, which is why it comes before the
    // return.
    collider->SetEnabled(true);
    if (IsDead()) return;
    if (posSuckCurrent) posSuckCurrent->StopHit();
    if (!FightsBack()) return;
    ShowAllUiPosSuck(false);
    managerTimer.Set("delayDetach", kDetachSeconds,
                     {this, [] { VeltManager::ins->ChangeCameraCombat(); }});
}

void NPCBase::OnStateIddle() {
    enemy->canDetech = true;
    stateNPC = STATE_NPC::IDLE;
    npcAction->PauseActions();
}

void NPCBase::OnStateMove() {
    enemy->canDetech = true;
    stateNPC = STATE_NPC::MOVE;
    npcAction->ResumeActions();
}

void NPCBase::OnStateCombat() {
    npcAction->PauseActions();
    enemy->canDetech = false;
    stateNPC = STATE_NPC::COMBAT;
    // Stays off during the fight; Die turns the collider and canDetech back on.
    collider->SetEnabled(false);
    UIHpEnemy& bar = *UIGamePlay::ins->uIHpEnemy;
    bar.Object().SetActive(true);
    bar.Init(hpCurrent, hpMax);
}

void NPCBase::OnCombat(const Payload& inCombat) {
    if (std::any_cast<bool>(inCombat)) {
        stateNPC = STATE_NPC::COMBAT;
    } else if (hpCurrent > 0) {
        stateNPC = STATE_NPC::MOVE;
    }
}

void NPCBase::ChangeSpeed() {
    npcAction->animator->SetFloat("speed", StatGame::TIME_SCALE);
}

void NPCBase::Angry() {
    npcAction->PlayAnimOnce("Angry");
    // Stays on until Die switches it off.
    effectAngry->SetActive(true);
}

void NPCBase::Stun(const Payload& thrownItem) {
    if (npcAction->type == NPCAction::NPC_Type::Idle) return;
    // The pointer form of any_cast gives null for any other payload, and the hit then counts as a
    // sting of kStingDamage.
    const auto* item = std::any_cast<DataItem>(&thrownItem);
    // Held at 0: with 25 health, three stings leave 15, 5 and 0, not -5.
    hpCurrent = std::max(hpCurrent - static_cast<float>(item ? item->DMG : kStingDamage), 0.0f);
    UIGamePlay::ins->uIHpEnemy->UpdateHp(hpCurrent, hpMax);
    npcAction->ShowItem(NPCAction::kNoItem);

    if (hpCurrent > 0) {
        // Comes before "Stun" is played, because it may itself ask for "Idle" and would replace
        // it.
        npcAction->PauseActions();
        // A dazed human strikes no one: the hit is worth its two seconds of quiet.
        npcAction->CancelAttack();
        npcAction->PlayAnimOnce("Stun");
        stateNPC = STATE_NPC::DO_NOTHING;
        // A new hit restarts the daze: hit again after 1.5 seconds, the human recovers 3.5 seconds
        // after the first hit.
        managerTimer.RemoveTimer("delayStun");
        managerTimer.Set("delayStun", kHumanStunSeconds,
                         {this, [this] { stateNPC = STATE_NPC::COMBAT; }});
    } else {
        Die();
        // Drops pending hits, the end of a stun and any countdown, so that none of them acts on a
        // dead human.
        managerTimer.RemoveTimer();
        // The timer that would have reported the end of an attack is gone, so the behaviour tree's
        // task is ended here.
        ActionDone();
    }
    effectHit->SetActive(true);
}

void NPCBase::Die() {
    // Comes before the animation, so that the turn and stagger run while he goes down.
    TurnToRoomToFall();
    npcAction->PlayAnimOnce("Dead");
    npcAction->ShowItem(NPCAction::kNoItem);
    stateNPC = STATE_NPC::DIE;
    ManagerEvent::RaiseEvent(EventCMD::EXIT_COMBAT);
    collider->SetEnabled(true);
    enemy->canDetech = true;
    effectAngry->SetActive(false);
    ShowFall(true);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GO_COMBAT, false);
    npcAction->atS().Stop();
    npcAction->NavM().isStopped = true;
    // Its own manager: the human's timers are all removed right after it dies.
    ManagerTimer().Set("delayDie", kFallSeconds, {this, [this] { ShowFall(false); }});
}

// Tries places round the human, nearest first, and at each one up to 12 turns, scoring how much of
// a full fall fits. That is at most 1 + 4 * 12 = 49 places and 588 tries, and it ends early once
// the best score reaches 1.
void NPCBase::TurnToRoomToFall() {
    SceneObject& body = Object();
    // Must have length 1, since the reaches below are this direction times a distance.
    const Vec3 ahead = Normalized(Flat(body.Forward()));
    // The part of a fall there that the tightest of the body and the two arms has room for.
    // What he holds or wears is no furniture.
    std::vector<Ref<Collider>> touched;
    const auto inFurniture = [&](const Vec3& center, float radius) {
        Physics::SphereOverlaps(center, radius, touched, kFallObstacles);
        return std::ranges::any_of(touched, [&](const Ref<Collider>& collider) {
            // Climbs the parents: a collider anywhere below the human in the scene is his own and
            // does not count.
            for (const SceneObject* up = &collider->Object(); up; up = up->Parent()) {
                if (up == &body) return false;
            }
            return true;
        });
    };
    const auto room = [&](const Vec3& at, const Vec3& forward) {
        const auto part = [](const Vec3& start, const Vec3& reach, float radius) {
            // The share of the reach that is free: 1.2 clear of the 2.4 behind him gives 0.5.
            return Physics::SphereCast(start, start + reach, radius, kFallObstacles) /
                   glm::length(reach);
        };
        const Vec3 spine = at + kUp * kBodyHeight;
        const Vec3 shoulders = at + kUp * kArmHeight;
        // A cast is not stopped by what it starts in, as a crate that he stands against.
        if (inFurniture(spine, kBodyRadius) || inFurniture(shoulders, kArmRadius)) return 0.0f;
        const Vec3 side = glm::cross(kUp, forward) * kArmSpan;
        // The worst of the four decides, so a blocked arm spoils a place however free the back is.
        return std::min({part(spine, -forward * kFallBehind, kBodyRadius),
                         part(spine, forward * kFallAhead, kBodyRadius),
                         part(shoulders, side, kArmRadius), part(shoulders, -side, kArmRadius)});
    };
    // The nearest place and the least turn with room, or else the most room.
    float most = -1;
    // With most at -1 even a score of 0 is taken, so the first try, where he stands with no turn,
    // is the fallback.
    Vec3 place = body.Position();
    float turn = 0;
    for (const float step : kFallSteps) {
        // At step 0 every direction gives the same place, so one is enough.
        for (int spoke = 0; spoke < (step > 0 ? kFallSpokes : 1); ++spoke) {
            // Spokes are 30 degrees apart; spoke 3 of 12 is a quarter turn from straight ahead.
            const Quat round = glm::angleAxis(glm::two_pi<float>() * spoke / kFallSpokes, kUp);
            const Vec3 at = body.Position() + round * ahead * step;
            // The way there must be clear as well, or he would stagger through furniture to a free
            // spot behind it.
            if (step > 0 &&
                Physics::SphereCast(body.Position() + kUp * kBodyHeight, at + kUp * kBodyHeight,
                                    kBodyRadius, kFallObstacles) < step) {
                continue;
            }
            for (const float degrees : kFallTurns) {
                const float free = room(at, glm::angleAxis(glm::radians(degrees), kUp) * ahead);
                // The margin keeps the earlier, nearer choice when the gain is tiny: after 0.50, a
                // 0.505 is passed over and 0.52 is taken.
                if (free > most + 0.01f) {
                    most = free;
                    place = at;
                    turn = degrees;
                }
                if (free >= 1) break;
            }
            if (most >= 1) break;
        }
        if (most >= 1) break;
    }
    // He staggers there as he goes down, at no more than his pace.
    const float seconds =
        std::max(kStaggerSeconds, glm::distance(body.Position(), place) / kStaggerPerSecond);
    // A stagger of 2.8 takes 2.8 / 3.5 = 0.8 seconds; 0.7 would take 0.2 and is raised to 0.4.
    // Both are well inside kFallSeconds.
    Tweens::Move(body, place, seconds);
    // The turn is about the upright axis and goes in front of the current rotation, matching how
    // the directions were tried.
    Tweens::Rotate(body, glm::angleAxis(glm::radians(turn), kUp) * body.Rotation(), seconds);
}

void NPCBase::ShowFall(bool show) {
    cam->SetActive(show);
    UIGamePlay::ins->imgBlock->SetActive(show);
}

void NPCBase::ShowAllUiPosSuck(bool show) {
    // Changes only what is displayed; canShow, which OfferSpot sets, is left as it was.
    for (const auto& spot : posSucks) spot->ShowUiPosSuck(show);
}

void NPCBase::PlayeAnim(std::string_view name, float time) {
    npcAction->PlayAnimOnce(name, time);
}

void NPCBase::RotateNPC(const Vec3& point) {
    const Vec3 position = Object().Position();
    // The offset is flattened, so the target is level with the human and he turns without tilting.
    Object().LookAt(position + Flat(point - position));
}

void NPCBase::StartWalkSound() {
    // A second start while the steps are running is ignored, so the sounds do not double up.
    if (!walkSoundRoutine.Running()) walkSoundRoutine = Start(Footsteps());
}

void NPCBase::StopWalkSound() {
    walkSoundRoutine.Stop();
}

Routine NPCBase::Footsteps() {
    // Checked once per interval, so clearing isWalking ends the sound before the next step, while
    // StopWalkSound stops the routine directly.
    while (isWalking) {
        PlaySound(SoundName::WALK);
        co_await Seconds{walkSoundInterval};
    }
}
