#pragma once

#include <vector>

#include "framework/driver/PumpQueue.h"
#include "framework/events/ManagerEvent.h"
#include "framework/timers/ManagerTimer.h"

namespace Kavo {

class ManagerSkeleton;

/// The queues and registries that `CoreGame` works through in every frame.
namespace ManagerGame {

/// Scales the framework's timers and motion on top of the engine's own time scale.
float& TIME_SCALE();

PumpQueue<Engine::Action>& ListAction();
PumpQueue<RaiseEventObject>& ListEvent();
/// In the order of registration, which is the order of ticking.
const std::vector<ManagerTimer>& ListTimer();
const std::vector<Ref<ManagerSkeleton>>& ListSkeleton();

/// Adding what is there already does nothing.
void AddTimer(const ManagerTimer& timer);
void RemoveTimer(const ManagerTimer& timer);
void AddSkeleton(ManagerSkeleton& anim);
void RemoveSkeleton(ManagerSkeleton& anim);
/// One frame of every registered manager, also of those that are registered meanwhile.
void TickTimers();

/// Forgets all that the present scene has registered or queued, event handlers included.
void Clear();

// Where services would start. This game has none.
inline void InitSDK() {}
inline void LogInServices() {}
void InitAdsIAP();
bool IsInitialized();

}  // namespace ManagerGame
}  // namespace Kavo
