/*
 * Hands an action to the agent and, when a time is set, ends at that time unless the action is
 * done sooner.
 */
#include "game/humans/EnemyTask.h"

#include <fmt/core.h>

#include "framework/helpers/Ez.h"
#include "game/humans/EnemyAI.h"

using namespace Engine;

namespace Kavo::Tasks {

void EnemyTask::Describe(TypeBuilder<EnemyTask>& type) {
    type.Field("action", &EnemyTask::action).Field("time", &EnemyTask::time);
}

std::string EnemyTask::Description() const {
    constexpr float kAsGoodAsEndless = 99;
    const std::string text =
        fmt::format("Do {}", EnumNames(action).at(static_cast<size_t>(action)));
    return time > 0 && time < kAsGoodAsEndless ? fmt::format("{} in {}s", text, time) : text;
}

void EnemyTask::OnExecute() {
    counting_.Stop();
    // Set before DoActionE, since a quick action calls Stop inside it. The -1 that Stop leaves
    // then makes Count finish without a second EndAction.
    timer = time;
    auto& agent = Agent<EnemyAI>();
    agent.DoActionE(action, *this);
    if (time > 0) {
        counting_ = agent.Start(Count());
    } else if (time == 0) {
        Stop();
    }
}

void EnemyTask::Stop() {
    timer = -1;
    EndAction();
}

Routine EnemyTask::Count() {
    while (timer > 0) {
        timer -= Ez::TimeMod();
        // A Stop from elsewhere leaves -1, so the loop ends without coming here again.
        if (timer <= 0) EndAction();
        co_await NextFrame();
    }
}

}  // namespace Kavo::Tasks
