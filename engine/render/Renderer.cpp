/*
 * Enters a renderer with the graphics service while it is active, and works out whether a camera
 * could see it. The answer comes from layers, stages and bounds, not from anything drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::materials)
        .Field("shadows", &Renderer::shadows)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

bool Renderer::IsVisible() const {
    if (!IsLive()) return false;
    const Graphics& graphics = Service<Graphics>();
    const Bounds bounds = WorldBounds();
    // One camera that passes all three tests is enough. Something hidden behind another object
    // still counts as visible.
    return std::ranges::any_of(graphics.cameras, [&](const Camera* camera) {
        return camera->layers.Has(Object().layer) &&
               graphics.StageOf(*camera) == graphics.StageOf(*this) &&
               camera->GetFrustum().Intersects(bounds);
    });
}

void Renderer::OnActivated() {
    Service<Graphics>().Join(this);
}

void Renderer::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
