#include "toolkit/routines/CustomWait.h"

#include "engine/core/Time.h"
#include "toolkit/routines/RoutineUtil.h"

namespace Utilities {

void CustomWait::Run() {
    Kill();
    // The handle is stored first, so that a callback of the first step can already stop it.
    const Routine routine = CountDown();
    mRoutine = routine.Handle();
    RoutineUtil::StartRoutine(routine);
}

void CustomWait::Kill() {
    RoutineUtil::StopRoutine(mRoutine);
    isRunning = false;
}

Routine CustomWait::CountDown() {
    isRunning = true;
    onStart();
    remainTime = waitTime - offsetTime;
    while ((remainTime -= Engine::Time::Delta()) > 0) {
        if (breakCondition()) Kill();
        co_await NextFrame();
    }
    isRunning = false;
    onComplete();
}

}  // namespace Utilities
