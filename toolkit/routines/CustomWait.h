#pragma once

#include "engine/core/Routine.h"
#include "toolkit/routines/ScheduledEvents.h"

namespace Utilities {

/// A countdown in scaled time that runs as a routine of its own. Destroying it ends the count.
class CustomWait : public Engine::Tracked {
public:
    /// Starts from the beginning; the present frame's time already counts.
    void Run();
    void Kill();
    void Dispose() { Kill(); }

    bool IsRunning() const { return isRunning_; }
    float RemainTime() const { return remainTime_; }
    float GetProgress() const { return waitTime == 0 ? 1 : 1 - remainTime_ / waitTime; }

    Engine::Action onStart;
    Engine::Action onComplete;
    /// When true, the count ends without `onComplete`.
    ConditionalDelegate breakCondition;
    float waitTime = 0;
    /// Seconds that count as passed from the start.
    float offsetTime = 0;

private:
    Routine CountDown();

    RoutineHandle routine_;
    bool isRunning_ = false;
    float remainTime_ = 0;
};

}  // namespace Utilities
