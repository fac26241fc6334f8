#pragma once

#include <array>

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
