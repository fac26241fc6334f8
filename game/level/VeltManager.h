#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/events/ManagerEvent.h"
#include "framework/timers/ManagerTimer.h"
#include "game/props/MisionLineElectric.h"

class NPCBase;

namespace Velt {

class MissionManager;

struct DataMissionComplete {
    int id = 0;
    /// 0 while it is open, then 1.
    int value = 0;
};

/// The director of a level: it starts the human and the missions, leads into the fight and
/// declares the win.
class VeltManager : public Engine::Component {
public:
    static inline Ref<VeltManager> ins;
    static void Describe(Engine::TypeBuilder<VeltManager>& type);

    /// Adds an open flag for each of the level's missions.
    void SetUpData();
    void CompleteMision(const Payload& missionId);
    bool CheckIsWin() const;
    /// From the last mission on, which is a moment before the popup.
    bool IsWon() const { return !stateMision.empty() && CheckIsWin(); }
    /// Shows the human getting angry, then starts the fight.
    void ChangeCameraCombat();

    std::vector<DataMissionComplete> stateMision;
    Ref<MissionManager> misionManager;
    Ref<NPCBase> NPC;
    Ref<Velt::MisionLineElectric> MisionLineElectric;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Init();
    void ShowAnger();
    void CountDownToCombat();
    void BeginCombat();

    ManagerTimer managerTimer;
};

}  // namespace Velt
