#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "game/level/Definite.h"

namespace Pirra {
struct DataLevel;
}  // namespace Pirra

namespace Velt {

/// Keeps the progress of the level's missions.
class MissionManager : public Engine::Component {
public:
    static inline Ref<MissionManager> ins;
    static void Describe(Engine::TypeBuilder<MissionManager>& type);

    /// New records, without progress, for the current level.
    Task<std::vector<Definite::DataMision>> GetData();
    Task<> Init();
    /// Null when the level has no such mission.
    Definite::DataMision* GetDataMisionById(int id);
    Definite::DataMision* GetDataMisionByType(int id) { return GetDataMisionById(id); }
    void UpdateProgressMision(const Payload& payload);

    std::vector<Definite::DataMision> dataMisions;
    /// Where each mission is done, in the missions' order.
    std::vector<Ref<SceneObject>> listTargetIndicator;
    const Pirra::DataLevel* dataLevel = nullptr;

private:
    void OnCreated() override { ins = this; }
    void OnStarted() override;
    void CheckCompleteMsion(const Definite::DataMision& mission);
};

}  // namespace Velt
