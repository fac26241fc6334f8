#pragma once

#include <array>
#include <string>

#include "engine/behaviour/ActionTask.h"
#include "engine/core/Codec.h"

namespace Kavo::Tasks {

enum class EnemyAction {
    Idle,
    FindTarget,
    StartAttack,
    Attack,
    Move,
    Jump,
    MoveToTarget,
    MoveToClosetPlayer
};

constexpr auto EnumNames(EnemyAction) {
    return std::array{"Idle", "FindTarget", "StartAttack",  "Attack",
                      "Move", "Jump",       "MoveToTarget", "MoveToClosetPlayer"};
}

/// An action node of a human's behaviour tree.
class EnemyTask : public Engine::ActionTask {
public:
    static void Describe(Engine::TypeBuilder<EnemyTask>& type);

    std::string Description() const override;
    void Stop();
    float Timer() const { return timer; }
    void SetTimer(float seconds) { timer = seconds; }

    EnemyAction action = EnemyAction::Idle;
    /// The longest that it lasts. At 0 it ends at once; below 0, only when the action is done.
    float time = 0;

private:
    void OnExecute() override;
    void OnAborted() override { counting_.Stop(); }
    Routine Count();

    float timer = -1;
    RoutineHandle counting_;
};

}  // namespace Kavo::Tasks
