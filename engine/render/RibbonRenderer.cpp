/*
 * Turns a path into a band: a derived class gives the points through Trace, and width, colour and
 * texture follow from how far along the path each point lies. Bounds and geometry each trace the
 * path afresh into shared buffers, so neither needs the other to have run first.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>()
        .Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("gradient", &RibbonRenderer::gradient);
}

Bounds RibbonRenderer::WorldBounds() const {
    path_.clear();
    Trace(path_);
    const Vec3 first = path_.empty() ? Object().Position() : path_.front();
    Bounds bounds{first, first};
    for (const Vec3& point : path_) bounds.Include(point);
    // The band turns with the camera, so half its greatest width may reach out in any direction.
    const float margin = std::max(startWidth, endWidth) / 2;
    return {bounds.min - margin, bounds.max + margin};
}

void RibbonRenderer::Build(Geometry& geometry, const View& view) const {
    path_.clear();
    Trace(path_);
    ribbon_.clear();
    float length = 0;
    for (size_t i = 0; i < path_.size(); ++i) {
        if (i > 0) length += glm::distance(path_[i - 1], path_[i]);
        ribbon_.push_back({path_[i], 0, {}, length});
    }
    // An empty path, a single point or points all in one place have no length to divide by.
    if (length == 0) return;
    for (Geometry::RibbonPoint& point : ribbon_) {
        // Until here u holds the distance from the start. Distances of 0, 1 and 4 become 0, 0.25
        // and 1.
        point.u /= length;
        point.width = Lerp(startWidth, endWidth, point.u);
        point.color = gradient.At(point.u);
    }
    geometry.AddRibbon(ribbon_, view);
}

}  // namespace Engine
