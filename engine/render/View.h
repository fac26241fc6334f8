#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// The six planes round what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just off a corner.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// The rectangle round the points on the screen, from -1 to 1 across the view where it is in it.
/// Null when a point is too near the viewer's plane, or behind it, to have a steady place there.
std::optional<Rect> Footprint(std::span<const Vec3> points, const Mat4& toClip);

/// A camera at one moment, in the world.
struct View {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool orthographic = false;
    Mat4 worldToClip;

    /// The unit vector from a point to the viewer.
    Vec3 Towards(const Vec3& point) const {
        return orthographic ? -forward : Normalized(position - point);
    }
};

}  // namespace Engine
