#include "engine/render/View.h"

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace Engine
