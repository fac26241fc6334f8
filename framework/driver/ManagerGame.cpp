/*
 * Keeps the framework's shared state in a single registry service, which the free functions here
 * read and change. Other code registers timers and skeletons or fills the queues, and the frame
 * driver works them off. Removed timers pass through a second list, so that a manager is not
 * destroyed while its own update is running.
 */
#include "framework/driver/ManagerGame.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "framework/skeleton/ManagerSkeleton.h"

namespace Kavo::ManagerGame {

namespace {

struct Registry {
    float timeScale = 1;
    // `Clear` leaves this set, unlike the rest of the state.
    bool initialized = false;
    PumpQueue<Engine::Action> actions;
    PumpQueue<RaiseEventObject> events;
    std::vector<ManagerTimer> timers;
    /// Kept until the next tick, as a manager may be dropped by one of its own callbacks.
    std::vector<ManagerTimer> droppedTimers;
    std::vector<Ref<ManagerSkeleton>> skeletons;
};

Registry& State() {
    return Engine::Service<Registry>();
}

template <class Item>
void AddOnce(std::vector<Item>& list, const Item& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

float& TIME_SCALE() {
    return State().timeScale;
}

PumpQueue<Engine::Action>& ListAction() {
    return State().actions;
}

PumpQueue<RaiseEventObject>& ListEvent() {
    return State().events;
}

const std::vector<ManagerTimer>& ListTimer() {
    return State().timers;
}

const std::vector<Ref<ManagerSkeleton>>& ListSkeleton() {
    return State().skeletons;
}

void AddTimer(const ManagerTimer& timer) {
    AddOnce(State().timers, timer);
}

void RemoveTimer(const ManagerTimer& timer) {
    // The argument may be an element of `timers` itself, so the erase compares with this parked
    // copy, which it cannot shift or destroy.
    const ManagerTimer& dropped = State().droppedTimers.emplace_back(timer);
    std::erase(State().timers, dropped);
}

void AddSkeleton(ManagerSkeleton& anim) {
    AddOnce(State().skeletons, Ref<ManagerSkeleton>(anim));
}

void RemoveSkeleton(ManagerSkeleton& anim) {
    std::erase(State().skeletons, &anim);
}

void TickTimers() {
    Registry& state = State();
    // Emptied before the loop, so that whatever is dropped during this tick lives until the next.
    state.droppedTimers.clear();
    // Goes by index and reads the size anew, as an update may add timers or clear the list.
    for (size_t i = 0; i < state.timers.size(); ++i) state.timers[i].Update();
}

void Clear() {
    Registry& state = State();
    state.timeScale = 1;
    ManagerEvent::ClearEvent();
    state.actions.Clear();
    state.events.Clear();
    // Parked before the clear, as this may run inside a timer's callback. The loop in `TickTimers`
    // then finds a size of 0 and ends.
    state.droppedTimers.insert(state.droppedTimers.end(), state.timers.begin(), state.timers.end());
    state.timers.clear();
    state.skeletons.clear();
}

void InitAdsIAP() {
    State().initialized = true;
}

bool IsInitialized() {
    return State().initialized;
}

}  // namespace Kavo::ManagerGame
