/*
 * Starts routines on the shared mediator instead of the caller's object; a real-time wait of zero
 * or less ends without suspending.
 */
#include "toolkit/routines/RoutineUtil.h"

#include "toolkit/routines/RoutineMediator.h"

namespace Utilities::RoutineUtil {

RoutineHandle StartRoutine(const Routine& routine) {
    return RoutineMediator::Instance().Start(routine);
}

void StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

Routine WaitForRealSeconds(float time) {
    if (time > 0) co_await RealSeconds(time);
}

}  // namespace Utilities::RoutineUtil
