/*
 * Records where the object has been each late frame, and traces from the object back to the oldest
 * mark.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("seconds", &TrailRenderer::seconds)
        .Field("spacing", &TrailRenderer::spacing);
}

void TrailRenderer::OnActivated() {
    Renderer::OnActivated();
    // Old marks would draw a line from where it was last live.
    marks_.clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time > seconds; });
    const Vec3 position = Object().Position();
    if (marks_.empty() || glm::distance(marks_.back().position, position) >= spacing) {
        marks_.push_back({position, now});
    }
}

void TrailRenderer::Trace(std::vector<Vec3>& path) const {
    path.push_back(Object().Position());
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
        // A mark just made may lie on the object itself, and a stretch without length has no
        // direction.
        if (mark->position != path.back()) path.push_back(mark->position);
    }
}

}  // namespace Engine
