/*
 * Treats a set of renderers as one unit for culling: it is in view as soon as one of them is, and
 * all are switched together. At creation it finds the culler, registers if it can move, and hides
 * itself if it starts outside the camera's view. From then on the culler drives the registered
 * ones, until destruction takes them off its list.
 */
#include "toolkit/culling/OcclusionCulledRenderer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/culling/OcclusionCuller.h"

namespace Utilities {

using namespace Engine;

void OcclusionCulledRenderer::Describe(TypeBuilder<OcclusionCulledRenderer>& type) {
    type.Field("isStatic", &OcclusionCulledRenderer::isStatic)
        .Field("renderers", &OcclusionCulledRenderer::renderers)
        .Field("scheme", &OcclusionCulledRenderer::scheme)
        .Method("CacheRenderers", &OcclusionCulledRenderer::CacheRenderers);
}

bool OcclusionCulledRenderer::IsVisible() const {
    return std::ranges::any_of(renderers, [](const auto& one) { return one && one->IsVisible(); });
}

bool OcclusionCulledRenderer::InSidePlanes(const Frustum& planes) const {
    // Empty entries are skipped, and a set without renderers counts as outside.
    return std::ranges::any_of(
        renderers, [&](const auto& one) { return one && planes.Intersects(one->WorldBounds()); });
}

void OcclusionCulledRenderer::CacheRenderers() {
    // `Manual` matches neither branch, so a list filled by hand is kept. The other schemes also
    // keep the old list when they find nothing.
    if (scheme == RendererCachingScheme::Children) {
        const std::vector<Renderer*> found = Object().GetAllInChildren<Renderer>();
        if (!found.empty()) renderers.assign(found.begin(), found.end());
    } else if (scheme == RendererCachingScheme::Self) {
        if (Renderer* own = Object().Get<Renderer>()) {
            renderers = {own};
        } else {
            Log::Warning(
                "{} has DistanceCulledRenderer component with SELF caching scheme but has no "
                "renderer component!",
                Object().Name());
        }
    }
}

void OcclusionCulledRenderer::OnCreated() {
    OcclusionCuller* culler = OcclusionCuller::Instance();
    if (!culler) return;
    if (!isStatic) culler->Register(*this);
    // Before the culler has found its camera there is nothing to test against, and the renderers
    // stay as they are.
    if (culler->initialized && culler->mainCamera && !InsideCamera(*culler->mainCamera)) {
        MakeInvisible();
    }
}

void OcclusionCulledRenderer::OnDestroyed() {
    // A static one comes here too; if it was never listed, nothing is erased.
    if (OcclusionCuller* culler = OcclusionCuller::Instance()) culler->UnRegister(*this);
}

void OcclusionCulledRenderer::Switch(bool on) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(on);
    }
}

}  // namespace Utilities
