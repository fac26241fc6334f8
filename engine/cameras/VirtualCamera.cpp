/*
 * Keeps a camera listed with the shared `CameraRigs` service while it is active, and moves its
 * object to the followed and watched targets when it is placed.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/CameraRigs.h"
#include "engine/core/Service.h"

namespace Engine {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookOffset", &VirtualCamera::lookOffset);
}

void VirtualCamera::OnActivated() {
    Service<CameraRigs>().cameras_.push_back(this);
}

void VirtualCamera::OnDeactivated() {
    std::erase(Service<CameraRigs>().cameras_, this);
}

void VirtualCamera::Place(float) {
    // The move comes first, since the direction to `lookAt` depends on where the object stands.
    if (follow) Object().SetPosition(follow->Position() + follow->Rotation() * followOffset);
    if (lookAt) Object().LookAt(lookAt->Position() + lookOffset);
}

}  // namespace Engine
