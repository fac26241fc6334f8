#include "toolkit/routines/CustomWait.h"

#include "engine/core/Time.h"
#include "toolkit/routines/RoutineUtil.h"

namespace Utilities {

void CustomWait::Run() {
    Kill();
    // The handle is stored first, so that a callback of the first step can already stop it.
    const Routine routine = CountDown();
    routine_ = routine.Handle();
    RoutineUtil::StartRoutine(routine);
}

void CustomWait::Kill() {
    RoutineUtil::StopRoutine(routine_);
    isRunning_ = false;
}

Routine CustomWait::CountDown() {
    isRunning_ = true;
    onStart();
    remainTime_ = waitTime - offsetTime;
    while ((remainTime_ -= Engine::Time::Delta()) > 0) {
        if (breakCondition()) Kill();
        co_await NextFrame();
    }
    isRunning_ = false;
    onComplete();
}

}  // namespace Utilities
