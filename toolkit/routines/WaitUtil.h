#pragma once

#include "engine/core/Task.h"
#include "toolkit/routines/IUpdate.h"
#include "toolkit/routines/ScheduledEvents.h"

/// Schedules work for the late phase of coming frames, across scene loads. In each frame come the
/// countdowns, the conditions and the updaters, each the newest first, and then one queued action.
namespace Utilities::WaitUtil {

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> pScheduleEvent);
/// The callback gets the seconds by which the time was overshot.
std::shared_ptr<CountdownEvent> Start(float pTime, Engine::Callback<void(float)> pDoSomething);
std::shared_ptr<CountdownEvent> Start(float pTime, bool pUnscaledTime,
                                      Engine::Callback<void(float)> pDoSomething);
void RemoveCountdownEvent(int pId);
void RemoveCountdownEvent(const CountdownEvent& pEvent);

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> pScheduleEvent);
std::shared_ptr<ConditionEvent> Start(ConditionalDelegate pTriggerCondition,
                                      Engine::Action pDoSomething);
void RemoveConditionEvent(int pId);
void RemoveConditionEvent(const ConditionEvent& pEvent);

/// Adding one twice ticks it once.
IUpdate& AddUpdate(IUpdate& pUpdate);
void RemoveUpdate(IUpdate& pUpdate);

void Enqueue(Engine::Action pDoSomething);

/// Calls back once the task has ended, in whatever way.
template <class T>
Task<T> WaitTask(Task<T> pTask, Engine::Action pOnTaskFinished) {
    Start(ConditionalDelegate(Engine::kUnowned, [pTask] { return pTask.Ended(); }),
          std::move(pOnTaskFinished));
    return pTask;
}

}  // namespace Utilities::WaitUtil
