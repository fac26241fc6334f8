/*
 * Forwards every request to the one mediator, which is created by the first call, even if that is
 * a removal. The overloads that take a time or a condition build an event and pass it to the
 * overload that schedules it.
 */
#include "toolkit/routines/WaitUtil.h"

#include "toolkit/routines/RoutineMediator.h"

namespace Utilities::WaitUtil {

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> pScheduleEvent) {
    return RoutineMediator::Instance().WaitForSecond(std::move(pScheduleEvent));
}

std::shared_ptr<CountdownEvent> Start(float pTime, Engine::Callback<void(float)> pDoSomething) {
    return Start(pTime, false, std::move(pDoSomething));
}

std::shared_ptr<CountdownEvent> Start(float pTime, bool pUnscaledTime,
                                      Engine::Callback<void(float)> pDoSomething) {
    // The id stays 0, so this event replaces no other; keep the returned pointer to remove exactly
    // this one.
    const auto event = std::make_shared<CountdownEvent>();
    event->waitTime = pTime;
    event->unscaledTime = pUnscaledTime;
    event->doSomething = std::move(pDoSomething);
    return Start(event);
}

void RemoveCountdownEvent(int pId) {
    // An id of 0 is not special here: it removes the first countdown in the list that has no id of
    // its own.
    RoutineMediator::Instance().RemoveTimeAction(pId);
}

void RemoveCountdownEvent(const CountdownEvent& pEvent) {
    // Matched by address, so a copy with the same id removes nothing.
    RoutineMediator::Instance().RemoveTimeAction(pEvent);
}

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> pScheduleEvent) {
    // Conditions have a list of their own, so a condition and a countdown may both use id 5
    // without replacing each other.
    return RoutineMediator::Instance().WaitForCondition(std::move(pScheduleEvent));
}

std::shared_ptr<ConditionEvent> Start(ConditionalDelegate pTriggerCondition,
                                      Engine::Action pDoSomething) {
    const auto event = std::make_shared<ConditionEvent>();
    event->triggerCondition = std::move(pTriggerCondition);
    event->onTrigger = std::move(pDoSomething);
    return Start(event);
}

void RemoveConditionEvent(int pId) {
    RoutineMediator::Instance().RemoveTriggerAction(pId);
}

void RemoveConditionEvent(const ConditionEvent& pEvent) {
    RoutineMediator::Instance().RemoveTriggerAction(pEvent);
}

IUpdate& AddUpdate(IUpdate& pUpdate) {
    return RoutineMediator::Instance().AddUpdate(pUpdate);
}

void RemoveUpdate(IUpdate& pUpdate) {
    RoutineMediator::Instance().RemoveUpdate(pUpdate);
}

void Enqueue(Engine::Action pDoSomething) {
    RoutineMediator::Instance().Enqueue(std::move(pDoSomething));
}

}  // namespace Utilities::WaitUtil
