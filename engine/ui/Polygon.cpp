/*
 * Cuts a textured rectangle down by half planes, carrying the texture coordinates along. The
 * corners stay in order round the outline, and a cut through a convex outline adds at most one, so
 * four corners and six cuts fit in ten places.
 */
#include "engine/ui/Polygon.h"

#include <utility>

namespace Engine {

Polygon::Polygon(const Rect& area, const Rect& uv)
    : corners_{{{area.min, uv.min},
                {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                {area.max, uv.max},
                {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}} {}

void Polygon::Cut(const HalfPlane& kept) {
    const auto depth = [&](const Corner& corner) {
        return glm::dot(corner.position - kept.point, kept.normal);
    };
    const CornerList before = corners_;
    const size_t count = std::exchange(count_, 0);
    const auto keep = [&](const Corner& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    };
    // Walks the edges, keeping inner corners and adding one where an edge crosses the line. With
    // depths of 3 and -1, `t` is 3 / 4, three quarters of the way to `b`.
    for (size_t i = 0; i < count; ++i) {
        const Corner& a = before[i];
        const Corner& b = before[(i + 1) % count];
        if (depth(a) > 0) keep(a);
        if ((depth(a) > 0) == (depth(b) > 0)) continue;
        const float t = depth(a) / (depth(a) - depth(b));
        keep({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
    }
}

void Polygon::Clip(const Rect& kept) {
    const auto inside = [&](const Corner& corner) { return kept.Contains(corner.position); };
    if (std::ranges::all_of(Corners(), inside)) return;
    // These count as four of the six cuts, leaving two for callers.
    Cut({kept.min, {1, 0}});
    Cut({kept.min, {0, 1}});
    Cut({kept.max, {-1, 0}});
    Cut({kept.max, {0, -1}});
}

void Polygon::Transform(const Mat4& matrix) {
    for (size_t i = 0; i < count_; ++i) {
        Vec2& point = corners_[i].position;
        point = Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
    }
}

}  // namespace Engine
