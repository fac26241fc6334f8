/*
 * Builds the level's missions from its data rows and counts reported progress towards their
 * targets. `Init` loads them, binds the indicators and then lets `VeltManager` set up its flags; a
 * later `UPDATE_MISION` finds its mission by id, updates the HUD and may raise `COMPLETE_MISION`.
 */
#include "game/level/MissionManager.h"

#include <algorithm>

#include "game/data/DataLevel.h"
#include "game/data/DataMission.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/VeltManager.h"

using namespace Engine;
using namespace Pirra;

namespace Velt {

void MissionManager::Describe(TypeBuilder<MissionManager>& type) {
    type.Field("listTargetIndicator", &MissionManager::listTargetIndicator);
}

void MissionManager::OnStarted() {
    ManagerEvent::RegEvent(EventCMD::UPDATE_MISION, {this, &MissionManager::UpdateProgressMision});
}

Task<std::vector<Definite::DataMision>> MissionManager::GetData() {
    const DataLevel* level = co_await DataLevel::Require(Saved().currentLevel);
    dataLevel = level;
    std::vector<Definite::DataMision> missions;
    for (size_t i = 0; i < level->ListMission.size(); ++i) {
        const DataMission* row = co_await DataMission::Require(level->ListMission[i]);
        // The target is the row's value times the level's: 10 and 3 give 30. `at` throws if the
        // level lists fewer values than missions.
        missions.push_back({row->Decription, row->ID, row->Value * level->ListValue.at(i)});
    }
    co_return missions;
}

Task<> MissionManager::Init() {
    dataMisions = co_await GetData();
    for (size_t i = 0; i < listTargetIndicator.size(); ++i) {
        // The id is shifted by one: mission 3 asks for indicator 2.
        UIGamePlay::ins->GetIndicator(*listTargetIndicator[i], dataMisions.at(i).id - 1);
    }
    // Comes last, because `SetUpData` copies the ids out of `dataMisions`.
    VeltManager::ins->SetUpData();
}

Definite::DataMision* MissionManager::GetDataMisionById(int id) {
    const auto found = std::ranges::find(dataMisions, id, &Definite::DataMision::id);
    return found == dataMisions.end() ? nullptr : &*found;
}

void MissionManager::UpdateProgressMision(const Payload& payload) {
    const auto& report = std::any_cast<const Definite::InputUpdateMision&>(payload);
    Definite::DataMision* mission = GetDataMisionById(report.type_mision);
    // Reports for missions that the level lacks are dropped.
    if (!mission) return;
    mission->AddProgress(report.progress);
    UIGamePlay::ins->UpdateMision(mission->id);
    CheckCompleteMsion(*mission);
}

void MissionManager::CheckCompleteMsion(const Definite::DataMision& mission) {
    if (mission.IsComplete()) ManagerEvent::RaiseEvent(EventCMD::COMPLETE_MISION, mission.id);
}

}  // namespace Velt
