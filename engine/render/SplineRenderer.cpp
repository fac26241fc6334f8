/*
 * Turns points in the object's space into a world-space path of cubic Bézier stretches, one
 * between each two neighbours.
 */
#include "engine/render/SplineRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr int kStepsBetweenPoints = 12;

}  // namespace

void SplineRenderer::Describe(TypeBuilder<SplineRenderer>& type) {
    type.Base<RibbonRenderer>().Field("points", &SplineRenderer::points);
}

void SplineRenderer::Trace(std::vector<Vec3>& path) const {
    if (points.empty()) return;
    const size_t last = points.size() - 1;
    // An end point has only one neighbour and stands in for the missing one itself: of four
    // points, the first heads along points[1] - points[0].
    const auto heading = [&](size_t i) {
        return Normalized(points[std::min(i + 1, last)] - points[i - (i > 0)]);
    };
    for (size_t i = 0; i < last; ++i) {
        // Handles that follow the length of their own stretch keep a short one from looping.
        const float handle = glm::distance(points[i], points[i + 1]) / 3;
        const Vec3 leaving = points[i] + heading(i) * handle;
        const Vec3 arriving = points[i + 1] - heading(i + 1) * handle;
        // The step never reaches t = 1, as the next stretch starts there; three points give 2 * 12
        // + 1 = 25 places.
        for (int step = 0; step < kStepsBetweenPoints; ++step) {
            const float t = static_cast<float>(step) / kStepsBetweenPoints;
            const float s = 1 - t;
            path.push_back(Object().PointToWorld(s * s * (s * points[i] + 3 * t * leaving) +
                                                 t * t * (3 * s * arriving + t * points[i + 1])));
        }
    }
    path.push_back(Object().PointToWorld(points[last]));
}

}  // namespace Engine
