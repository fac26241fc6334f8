/*
 * Compares the camera's pose with that of the last check in each late frame, and if it differs,
 * tests every listed set against the view and switches it. Sets enter and leave the list through
 * `Register` and `UnRegister`.
 */
#include "toolkit/culling/OcclusionCuller.h"

#include "engine/scene/World.h"
#include "toolkit/culling/OcclusionCulledRenderer.h"

namespace Utilities {

using namespace Engine;

constexpr float kStillDistance = 0.00001f;
// The dot product of two unit rotations is the cosine of half the angle between them, so turns
// below about 0.16 degrees count as still.
constexpr float kStillAlignment = 0.999999f;

void OcclusionCuller::Describe(TypeBuilder<OcclusionCuller>& type) {
    type.Field("mainCamera", &OcclusionCuller::mainCamera)
        .Field("culledRenderers", &OcclusionCuller::culledRenderers);
}

OcclusionCuller* OcclusionCuller::Instance() {
    if (!mInstance) mInstance = Service<World>().Find<OcclusionCuller>();
    return mInstance.Get();
}

void OcclusionCuller::Register(OcclusionCulledRenderer& culled) {
    // A second entry would be counted twice in `visibleCount`.
    if (std::count(culledRenderers.begin(), culledRenderers.end(), &culled) == 0) {
        culledRenderers.emplace_back(culled);
    }
}

void OcclusionCuller::UnRegister(OcclusionCulledRenderer& culled) {
    std::erase(culledRenderers, &culled);
}

// Needs a camera; `OnLateFrame` makes sure of one first.
void OcclusionCuller::Check() {
    const Vec3 position = mainCamera->Object().Position();
    const Quat rotation = mainCamera->Object().Rotation();
    if (glm::distance(position, mLastCamPos) < kStillDistance &&
        glm::dot(rotation, mLastCamRot) > kStillAlignment) {
        return;
    }
    // Stored only when a check goes ahead, so a slow drift adds up until it passes the limit.
    mLastCamPos = position;
    mLastCamRot = rotation;

    const Frustum planes = mainCamera->GetFrustum();
    visibleCount = 0;
    for (const auto& culled : culledRenderers) {
        if (!culled) continue;
        if (culled->InSidePlanes(planes)) {
            culled->MakeVisible();
            ++visibleCount;
        } else {
            culled->MakeInvisible();
        }
    }
}

void OcclusionCuller::FindCamera() {
    if (!mainCamera) mainCamera = Camera::Main();
    initialized = static_cast<bool>(mainCamera);
}

void OcclusionCuller::OnLateFrame() {
    FindCamera();
    if (initialized) Check();
}

void OcclusionCuller::OnDeactivated() {
    // No check runs while this is inactive, so whatever was hidden would otherwise stay hidden.
    for (const auto& culled : culledRenderers) {
        if (culled) culled->MakeVisible();
    }
}

}  // namespace Utilities
