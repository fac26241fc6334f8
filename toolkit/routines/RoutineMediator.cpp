/*
 * Runs all scheduled work from one late pass per frame: countdowns first, then conditions,
 * updaters and a single queued action. Whatever adds work switches the pass on, and the pass
 * switches itself off once all four stores are empty.
 */
#include "toolkit/routines/RoutineMediator.h"

#include "engine/core/Time.h"

namespace Utilities {

RoutineMediator& RoutineMediator::Instance() {
    if (!mInstance) {
        SceneObject& host = SceneObject::Create("RoutineMediator");
        host.KeepAcrossLoads();
        mInstance = host.Add<RoutineMediator>();
    }
    return *mInstance;
}

RoutineMediator::Countdown RoutineMediator::WaitForSecond(Countdown event) {
    if (!event) throw std::invalid_argument("there is no countdown to schedule");
    mCountdownEventsManager.Register(event);
    SetEnabled(true);
    return event;
}

RoutineMediator::Trigger RoutineMediator::WaitForCondition(Trigger event) {
    if (!event) throw std::invalid_argument("there is no condition to schedule");
    mConditionEventsManager.Register(event);
    SetEnabled(true);
    return event;
}

IUpdate& RoutineMediator::AddUpdate(IUpdate& update) {
    // An entry that was removed during a tick is no longer found, so adding the same object again
    // appends a new one.
    if (!FindUpdater(update)) mUpdateList.push_back({&update, update.Lifetime()});
    SetEnabled(true);
    return update;
}

void RoutineMediator::Enqueue(Engine::Action action) {
    mListQueueActions.push_back(std::move(action));
    SetEnabled(true);
}

void RoutineMediator::RemoveUpdate(IUpdate& update) {
    if (Updater* updater = FindUpdater(update)) *updater = {};
}

void RoutineMediator::Clear() {
    mCountdownEventsManager.Clear();
    mConditionEventsManager.Clear();
    std::ranges::fill(mUpdateList, Updater{});
    mListQueueActions.clear();
    SetEnabled(false);
}

void RoutineMediator::OnLateFrame() {
    mCountdownEventsManager.Pass();
    mConditionEventsManager.Pass();
    TickUpdaters();
    if (!mListQueueActions.empty()) {
        // Moved out and popped before the call, so the action may enqueue more or clear the queue,
        // and does not run again if it throws. Three queued actions take three frames.
        const Engine::Action action = std::move(mListQueueActions.front());
        mListQueueActions.pop_front();
        action();
    }
    SetEnabled(!mCountdownEventsManager.IsEmpty() || !mConditionEventsManager.IsEmpty() ||
               !mUpdateList.empty() || !mListQueueActions.empty());
}

RoutineMediator::Updater* RoutineMediator::FindUpdater(const IUpdate& update) {
    const auto found = std::ranges::find_if(mUpdateList, [&](const Updater& entry) {
        return entry.lifetime && entry.target == &update;
    });
    return found == mUpdateList.end() ? nullptr : &*found;
}

void RoutineMediator::TickUpdaters() {
    // Walked by index because a tick may append and so reallocate the vector; entries added
    // meanwhile are first ticked in the next frame.
    for (size_t i = mUpdateList.size(); i-- > 0;) {
        if (mUpdateList[i].lifetime) mUpdateList[i].target->Tick(Engine::Time::UnscaledDelta());
    }
    // Erasing waits until the walk is over, and also drops updaters that were destroyed without
    // being removed.
    std::erase_if(mUpdateList, [](const Updater& entry) { return !entry.lifetime; });
}

}  // namespace Utilities
