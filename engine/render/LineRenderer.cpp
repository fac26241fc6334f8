/*
 * Feeds its points to the ribbon drawing of its base as a path in world space. `Trace` appends in
 * order, and without points it leaves the path as it was.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Trace(std::vector<Vec3>& path) const {
    for (const Vec3& point : points) {
        path.push_back(worldSpace ? point : Object().PointToWorld(point));
    }
}

}  // namespace Engine
