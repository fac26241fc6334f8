#pragma once

#include "engine/scene/Component.h"
#include "game/humans/EnemyTask.h"

class NPCBase;

namespace Kavo {

class UnitController : public Engine::Component {};

/// Carries out the tasks of a human's behaviour tree.
class EnemyAI : public UnitController {
public:
    virtual void DoActionE(Tasks::EnemyAction next, Tasks::EnemyTask& task);

    Ref<Tasks::EnemyTask> unitTask;
    Ref<NPCBase> NPC;
    Tasks::EnemyAction action = Tasks::EnemyAction::Idle;

private:
    void EndTask();
};

}  // namespace Kavo
