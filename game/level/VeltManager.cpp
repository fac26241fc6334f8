/*
 * Runs the level by events and timers. Completed missions set flags, and once all are set the win
 * popup follows two seconds later. The fight comes as a chain in which one step sets the timer for
 * the next: close-up, anger, countdown, combat.
 */
#include "game/level/VeltManager.h"

#include <algorithm>

#include "game/data/DataUseInGame.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/DataBuild.h"
#include "game/humans/NPCAction.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/level/MissionManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kWinDelay = 2;
constexpr float kCameraSeconds = 1;
constexpr float kAngerSeconds = 2;
constexpr float kCountdownSeconds = 3;

}  // namespace

void VeltManager::Describe(TypeBuilder<VeltManager>& type) {
    type.Field("misionManager", &VeltManager::misionManager)
        .Field("NPC", &VeltManager::NPC)
        .Field("MisionLineElectric", &VeltManager::MisionLineElectric);
}

void VeltManager::OnCreated() {
    if (!ins) ins = this;
}

void VeltManager::OnStarted() {
    ManagerEvent::RegEvent(EventCMD::COMPLETE_MISION, {this, &VeltManager::CompleteMision});
    Init();
}

void VeltManager::Init() {
    DataUseInGame::LoadData();
    DataBuild::Instance().Init();
    NPC->Init();
    // Neither task is awaited here, so `stateMision` can stay empty until the missions have loaded
    // and `MissionManager` calls `SetUpData`.
    misionManager->Init();
}

void VeltManager::SetUpData() {
    for (const auto& mission : misionManager->dataMisions) stateMision.push_back({mission.id, 0});
}

void VeltManager::CompleteMision(const Payload& missionId) {
    for (DataMissionComplete& state : stateMision) {
        // The cast needs exactly an `int`, which is what `MissionManager` raises.
        if (state.id == std::any_cast<int>(missionId)) state.value = 1;
    }
    UIGamePlay::ins->CheckIndicator();
    if (!CheckIsWin()) return;
    managerTimer.Set("delayWIn", kWinDelay,
                     {this, [] { ManagerEvent::RaiseEvent(EventCMD::EVENT_SHOW_POP_UP_WIN); }});
}

bool VeltManager::CheckIsWin() const {
    // True for an empty list as well, which is why `IsWon` checks for missions first.
    return std::ranges::all_of(stateMision, [](const auto& state) { return state.value != 0; });
}

// The human enters combat 6 seconds after this call: 1 of close-up, 2 of anger and 3 of countdown.
void VeltManager::ChangeCameraCombat() {
    UIGamePlay::ins->imgBlock->SetActive(true);
    UIGamePlay::ins->notiBattle->SetActive(true);
    NPC->cam->SetActive(true);
    // Its camera is in front of it, which at a bookshelf would be inside the books.
    NPC->npcAction->FaceMosquito();
    managerTimer.Set("delayChangeCam", kCameraSeconds, {this, &VeltManager::ShowAnger});
}

void VeltManager::ShowAnger() {
    NPC->npcAction->PauseActions();
    NPC->npcAction->FaceMosquito();
    NPC->Angry();
    // Must be set before `SetCombatPosition`, which reads the human's place through
    // `currentEnemy`.
    Player().currentEnemy = NPC->enemy;
    GameManager::instance->SetCombatPosition();
    managerTimer.Set("delayAngry", kAngerSeconds, {this, &VeltManager::CountDownToCombat});
}

void VeltManager::CountDownToCombat() {
    UIGamePlay::ins->imgBlock->SetActive(false);
    ManagerEvent::RaiseEvent(EventCMD::TRIGGER_COMBAT);
    NPC->cam->SetActive(false);
    managerTimer.Set("delayCombat", kCountdownSeconds, {this, &VeltManager::BeginCombat});
}

void VeltManager::BeginCombat() {
    // A revive during the countdown opens the combat controls early, so the fight may be over.
    if (NPC->IsDead()) return;
    // For a dead mosquito the revive opens the combat controls.
    if (!Player().isDead) Hud().ShowCombat(true, false);
    // A dead mosquito gets the flag too and the human still enters combat, so a revive lands in a
    // running fight.
    Player().isInCombat = true;
    NPC->OnStateCombat();
}

}  // namespace Velt
