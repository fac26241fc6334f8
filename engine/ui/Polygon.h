#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// All points on the side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// A textured rectangle, and what is left of it after at most six cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    static constexpr size_t kMostCorners = 10;

    Polygon(const Rect& area, const Rect& uv);

    void Cut(const HalfPlane& kept);
    void Clip(const Rect& kept);
    void Transform(const Mat4& matrix);
    /// Fewer than three when nothing is left.
    std::span<const Corner> Corners() const { return {corners_.data(), count_}; }

private:
    using CornerList = std::array<Corner, kMostCorners>;

    CornerList corners_;
    size_t count_ = 4;
};

}  // namespace Engine
