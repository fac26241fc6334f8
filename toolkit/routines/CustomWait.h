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

    bool IsRunning() const { return isRunning; }
    float RemainTime() const { return remainTime; }
    float GetProgress() const { return waitTime == 0 ? 1 : 1 - remainTime / waitTime; }

    Engine::Action onStart;
    Engine::Action onComplete;
    /// When true, the count ends without `onComplete`.
    ConditionalDelegate breakCondition;
    float waitTime = 0;
    /// Seconds that count as passed from the start.
    float offsetTime = 0;

private:
    Routine CountDown();

    RoutineHandle mRoutine;
    bool isRunning = false;
    float remainTime = 0;
};

}  // namespace Utilities
