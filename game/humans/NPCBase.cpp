#include "game/humans/NPCBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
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
    if (npcAction->type == NPCAction::NPC_Type::Idle) hpCurrent = 1;
}

void NPCBase::OnStarted() {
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
            OfferSpot(std::ranges::min(posSucks, {}, [](const Ref<PosSuck>& spot) {
                return glm::distance(spot->Object().Position(), Player().Object().Position());
            }));
            Hud().ShowAction(true);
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

void NPCBase::OfferSpot(const Ref<PosSuck>& offered) {
    for (const auto& spot : posSucks) {
        spot->canShow = spot == offered;
        spot->ShowUiPosSuck(spot->canShow);
    }
    Player().currentItem = offered;
}

void NPCBase::WarnOfCombat() {
    Hud().ShowWarningCombat(true);
    managerTimer.Set(AUTO_COMBAT_TIMER_KEY, kWarningSeconds, {this, &NPCBase::TurnOnMosquito});
}

void NPCBase::TurnOnMosquito() {
    Hud().ShowWarningCombat(false);
    PlayerControl& player = Player();
    if (stateNPC != STATE_NPC::IDLE || !player.CanBeChallenged()) return;
    Hud().ShowSuck(false, false);
    Hud().HideInfoArea(true);
    player.prePos = player.Object().Position();
    ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC);
    GameManager::instance->SetUpBeforeCombat();
}

void NPCBase::AttachNPC(const Payload& payload) {
    const auto& suck = std::any_cast<const DataSuck&>(payload);
    if (suck.npc != this) return;
    managerTimer.Stop(AUTO_COMBAT_TIMER_KEY);
    collider->SetEnabled(false);
    posSuckCurrent = suck.currentItem->Get<PosSuck>();
    ShowAllUiPosSuck(false);
    if (!IsDead()) OnStateIddle();
}

void NPCBase::DetachNPC() {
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
    effectAngry->SetActive(true);
}

void NPCBase::Stun(const Payload& thrownItem) {
    if (npcAction->type == NPCAction::NPC_Type::Idle) return;
    const auto* item = std::any_cast<DataItem>(&thrownItem);
    hpCurrent = std::max(hpCurrent - static_cast<float>(item ? item->DMG : kStingDamage), 0.0f);
    UIGamePlay::ins->uIHpEnemy->UpdateHp(hpCurrent, hpMax);
    npcAction->ShowItem(NPCAction::kNoItem);

    if (hpCurrent > 0) {
        npcAction->PauseActions();
        // A dazed human strikes no one: the hit is worth its two seconds of quiet.
        npcAction->CancelAttack();
        npcAction->PlayAnimOnce("Stun");
        stateNPC = STATE_NPC::DO_NOTHING;
        managerTimer.RemoveTimer("delayStun");
        managerTimer.Set("delayStun", kHumanStunSeconds,
                         {this, [this] { stateNPC = STATE_NPC::COMBAT; }});
    } else {
        Die();
        managerTimer.RemoveTimer();
        ActionDone();
    }
    effectHit->SetActive(true);
}

void NPCBase::Die() {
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

void NPCBase::ShowFall(bool show) {
    cam->SetActive(show);
    UIGamePlay::ins->imgBlock->SetActive(show);
}

void NPCBase::ShowAllUiPosSuck(bool show) {
    for (const auto& spot : posSucks) spot->ShowUiPosSuck(show);
}

void NPCBase::PlayeAnim(std::string_view name, float time) {
    npcAction->PlayAnimOnce(name, time);
}

void NPCBase::RotateNPC(const Vec3& point) {
    const Vec3 position = Object().Position();
    Object().LookAt(position + Flat(point - position));
}

void NPCBase::StartWalkSound() {
    if (!walkSoundRoutine.Running()) walkSoundRoutine = Start(Footsteps());
}

void NPCBase::StopWalkSound() {
    walkSoundRoutine.Stop();
}

Routine NPCBase::Footsteps() {
    while (isWalking) {
        PlaySound(SoundName::WALK);
        co_await Seconds{walkSoundInterval};
    }
}
