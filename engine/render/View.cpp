/*
 * Tests boxes against a camera's frustum and finds the rectangle that points cover on the screen.
 */
#include "engine/render/View.h"

#include <limits>

namespace Engine {
namespace {

constexpr float kNearestDepth = 1e-4f;

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    // A point is inside when -w <= x <= w, and so for y and z, which makes each plane the last row
    // plus or minus another.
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
        // Only a box whose innermost corner is still behind a plane is rejected.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

std::optional<Rect> Footprint(std::span<const Vec3> points, const Mat4& toClip) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // It starts inside out, so the first point sets both corners.
    Rect footprint{Vec2(kFar), Vec2(-kFar)};
    for (const Vec3& point : points) {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (!(clip.w > kNearestDepth)) return std::nullopt;
        const Vec2 at = Vec2(clip) / clip.w;
        footprint.min = glm::min(footprint.min, at);
        footprint.max = glm::max(footprint.max, at);
    }
    return footprint;
}

}  // namespace Engine
