#include "engine/render/SeenThrough.h"

#include <limits>

#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Nearer to the viewer's plane than this, a corner has no steady place on the screen.
constexpr float kNearestDepth = 1e-4f;

}  // namespace

void SeenThrough::Describe(TypeBuilder<SeenThrough>& type) {
    type.Field("corners", &SeenThrough::corners);
}

std::optional<Rect> SeenThrough::InView(const Mat4& worldToClip) const {
    const Mat4 toClip = worldToClip * Object().WorldMatrix();
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect outline{Vec2(kFar), Vec2(-kFar)};
    for (const Vec3& corner : corners) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        if (!(clip.w > kNearestDepth)) return std::nullopt;
        const Vec2 at = Vec2(clip) / clip.w;
        outline.min = glm::min(outline.min, at);
        outline.max = glm::max(outline.max, at);
    }
    outline = {glm::max(outline.min, Vec2(-1)), glm::min(outline.max, Vec2(1))};
    if (!(outline.min.x < outline.max.x && outline.min.y < outline.max.y)) return Rect{};
    return outline;
}

void SeenThrough::OnActivated() {
    Service<Graphics>().Join(this);
}

void SeenThrough::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
