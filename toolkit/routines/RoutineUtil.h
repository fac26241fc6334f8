#pragma once

#include "engine/core/Routine.h"

/// Routines that go on when the object that asked for them is switched off. Destroying the object
/// whose member function a routine is still ends it.
namespace Utilities::RoutineUtil {

/// Runs it up to its first wait.
RoutineHandle StartRoutine(const Routine& routine);
/// An empty handle is ignored.
void StopRoutine(const RoutineHandle& handle);
/// Ends once `time` seconds have passed, whatever the time scale.
Routine WaitForRealSeconds(float time);

}  // namespace Utilities::RoutineUtil
