#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Callback.h"

namespace Utilities {

using ConditionalDelegate = Engine::Condition;

/// A base for the payloads of events.
struct BaseEvent {};

namespace WaitUtil {

/// Calls back after a time. Callers may keep and reuse one; it lives in a `std::shared_ptr`.
class CountdownEvent : public std::enable_shared_from_this<CountdownEvent> {
public:
    explicit CountdownEvent(int pId = 0) : id(pId) {}

    float Elapsed() const { return mElapsed; }
    float ElapsedOffset() const { return mElapsedOffset; }
    bool IsTimeOut() const { return mElapsed >= waitTime; }
    float Remain() const { return std::max(waitTime - mElapsed, 0.0f); }

    void SetId(int pId) { id = pId; }
    void AddElapsedTime(float seconds) { mElapsed += seconds; }
    /// Kept for the caller until the next restart; it has no effect on firing.
    void SetElapsedOffset(float seconds) { mElapsedOffset = seconds; }
    void Restart() { mElapsed = mElapsedOffset = 0; }
    /// Restarts and schedules it.
    void Run();
    /// Copies all but `autoRestart`.
    void Set(const CountdownEvent& other);

    /// Unless it is 0, scheduling this replaces an event of the same id.
    int id;
    /// Gets the seconds by which the time was overshot.
    Engine::Callback<void(float)> doSomething;
    /// When true, the count ends without a call.
    ConditionalDelegate breakCondition;
    float waitTime = 0;
    bool unscaledTime = false;
    bool autoRestart = false;

private:
    float mElapsed = 0;
    float mElapsedOffset = 0;
};

/// Calls back once a condition holds. It lives in a `std::shared_ptr`.
class ConditionEvent : public std::enable_shared_from_this<ConditionEvent> {
public:
    explicit ConditionEvent(int pId = 0) : id(pId) {}

    /// Schedules it.
    void Run();
    void Set(const ConditionEvent& other) { *this = other; }

    /// Unless it is 0, scheduling this replaces an event of the same id.
    int id;
    ConditionalDelegate triggerCondition;
    Engine::Action onTrigger;
    /// In every frame in which the condition is still false.
    Engine::Action onUpdate;
};

}  // namespace WaitUtil
}  // namespace Utilities
