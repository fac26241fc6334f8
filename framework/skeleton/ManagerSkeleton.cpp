/*
 * Registers each skeleton with ManagerGame from its start to its destruction, and files callbacks
 * by track.
 */
#include "framework/skeleton/ManagerSkeleton.h"

#include "framework/driver/ManagerGame.h"

namespace Kavo {

void ManagerSkeleton::Describe(Engine::TypeBuilder<ManagerSkeleton>& type) {
    type.Field("StandAlone", &ManagerSkeleton::StandAlone);
}

void ManagerSkeleton::SetDoneEvent(Engine::Action act, int track) {
    // Valid tracks are 0 to 4; without the check, another number would write outside the array.
    if (track >= 0 && track < kTracks) doneCallback[track] = std::move(act);
}

void ManagerSkeleton::SetAnimEvent(AnimEvent act, int track) {
    if (track >= 0 && track < kTracks) eventCallback[track] = std::move(act);
}

void ManagerSkeleton::OnStarted() {
    ManagerGame::AddSkeleton(*this);
}

void ManagerSkeleton::OnDestroyed() {
    ManagerGame::RemoveSkeleton(*this);
}

}  // namespace Kavo
