/*
 * Each pass walks its list from the newest slot to the oldest, and fires, restarts or drops what
 * it visits. Callbacks may register or remove events meanwhile, since slots are only emptied
 * during a walk.
 */
#include "toolkit/routines/EventsManagers.h"

#include "engine/core/Time.h"

namespace Utilities {

using namespace Engine;

void CountdownEventsManager::Pass() {
    // Taking the stamp resets it, so the extra span is added in one pass only.
    const double resumed = std::exchange(mTimeBeforePause, 0);
    const float span = resumed > 0 ? static_cast<float>(Time::UnscaledNow() - resumed) : 0;

    Walk([&](WaitUtil::CountdownEvent& event) {
        if (event.doSomething.Expired()) return DropCurrent();
        const auto finish = [&] { event.autoRestart ? event.Restart() : DropCurrent(); };

        event.AddElapsedTime(event.unscaledTime ? span + Time::UnscaledDelta() : Time::Delta());
        if (event.breakCondition()) {
            finish();
        } else if (event.IsTimeOut()) {
            // The overshoot is passed on but not carried over: with a wait of 1 and 1.02 elapsed,
            // the callback gets 0.02 and a restarted count begins at 0.
            FireOnce([&] { event.doSomething(event.Elapsed() - event.waitTime); }, finish);
        }
    });
}

void CountdownEventsManager::HandlePause(bool paused) {
    // Without countdowns no pass may come for long, and the next one would gain all that time.
    if (!paused && !IsEmpty()) mTimeBeforePause = Time::UnscaledNow();
}

void CountdownEventsManager::Clear() {
    EventList::Clear();
    mTimeBeforePause = 0;
}

void ConditionEventsManager::Pass() {
    Walk([&](WaitUtil::ConditionEvent& event) {
        if (!event.triggerCondition || event.onTrigger.Expired()) {
            DropCurrent();
        } else if (event.triggerCondition()) {
            FireOnce(event.onTrigger, [&] { DropCurrent(); });
        } else {
            event.onUpdate();
        }
    });
}

}  // namespace Utilities
