#include "game/hud/APILogic.h"

#include <limits>

#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Velt::APILogic {

std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive()) continue;
        const Bounds box = renderer->WorldBounds();
        if (!all) all = box;
        all->Include(box.min);
        all->Include(box.max);
    }
    return all;
}

std::optional<Rect> ScreenBox(const Bounds& box, const Camera& camera) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect area{Vec2(kFar), Vec2(-kFar)};
    bool inFront = false;
    for (const Vec3& corner : box.Corners()) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= 0) {
            // Behind the camera a corner has no true place; it stretches the box to the edge.
            area.min = glm::min(area.min, Vec2(-kFar));
            area.max = glm::max(area.max, Vec2(kFar));
            continue;
        }
        inFront = true;
        area.min = glm::min(area.min, Vec2(point));
        area.max = glm::max(area.max, Vec2(point));
    }
    if (!inFront) return std::nullopt;
    return area;
}

}  // namespace Velt::APILogic
