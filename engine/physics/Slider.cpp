#include "engine/physics/Slider.h"

namespace Engine {
namespace {

constexpr int kMostStrides = 512;
constexpr int kMostPushes = 12;
/// An overlap this small is rounding.
constexpr float kTouching = 1e-5f;
/// An overlap that pushing leaves may be this deep before it counts as a wedge.
constexpr float kWedged = 2e-3f;

}  // namespace

Vec3 Slider::Slide(std::span<const PlacedShape> shapes, const Vec3& motion,
                   std::span<const LiveCollider> colliders, const Rules& rules) {
    obstacles_.clear();
    hits_.clear();
    if (shapes.empty()) return motion;

    float stride = INFINITY;
    Bounds bounds = shapes.front().bounds;
    for (const PlacedShape& shape : shapes) {
        stride = std::min(stride, shape.LeastHalfSize() / 2);
        bounds.Include(shape.bounds.min);
        bounds.Include(shape.bounds.max);
    }
    const float length = glm::length(motion);
    if (!std::isfinite(length)) return {};
    for (const LiveCollider& live : colliders) {
        if (AreNear(bounds, live.shape.bounds, length + stride * kMostPushes) &&
            live.Matches(rules.layers, Triggers::Ignore) && live.collider != rules.collider &&
            (!live.body || live.body != rules.body)) {
            obstacles_.push_back(&live);
        }
    }
    if (obstacles_.empty()) return motion;

    const float strides = std::max(std::ceil(length / stride), 1.0f);
    Vec3 offset;
    bool wasFree = PushOut(shapes, offset, stride, rules);
    for (int i = 0; i < std::min<float>(strides, kMostStrides); ++i) {
        Vec3 next = offset + motion / strides;
        bool isFree = PushOut(shapes, next, stride, rules);
        // What began inside something may go on, or it would never get out.
        if (wasFree && !isFree) {
            const std::optional<Vec3> open =
                OpenPart(shapes, offset, motion / strides, stride, rules);
            if (!open) break;
            next = *open;
            isFree = true;
        }
        offset = next;
        wasFree = isFree;
    }
    return offset;
}

std::optional<Vec3> Slider::OpenPart(std::span<const PlacedShape> shapes, const Vec3& offset,
                                     const Vec3& step, float stride, const Rules& rules) {
    // A gap narrower than the shapes stops only the axes that lead into it: the longest part of the
    // stride that stays free is taken, so that a flyer in a crevice can still climb out of it.
    std::optional<Vec3> open;
    float longest = 0;
    for (const Vec3& kept : {Vec3(0, 1, 1), Vec3(1, 0, 1), Vec3(1, 1, 0), Vec3(1, 0, 0),
                             Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        const Vec3 part = step * kept;
        const float partLength = glm::length(part);
        if (partLength <= longest) continue;
        Vec3 next = offset + part;
        if (PushOut(shapes, next, stride, rules)) {
            open = next;
            longest = partLength;
        }
    }
    return open;
}

std::optional<Slider::Hit> Slider::Deepest(std::span<const PlacedShape> shapes,
                                           const Vec3& offset) const {
    std::optional<Hit> deepest;
    for (const PlacedShape& shape : shapes) {
        const PlacedShape shifted = shape.Shifted(offset);
        for (const LiveCollider* obstacle : obstacles_) {
            const std::optional<Gap> gap = shifted.GapTo(obstacle->shape, 0);
            if (gap && gap->distance < (deepest ? deepest->gap.distance : -kTouching)) {
                deepest = {obstacle->collider, *gap};
            }
        }
    }
    return deepest;
}

bool Slider::PushOut(std::span<const PlacedShape> shapes, Vec3& offset, float stride,
                     const Rules& rules) {
    for (int pushes = 0;; ++pushes) {
        const std::optional<Hit> hit = Deepest(shapes, offset);
        if (!hit) return true;
        if (pushes == kMostPushes) return hit->gap.distance > -kWedged;

        // No further than a stride, or the way out of one thing could lead through another.
        const float depth = std::min(-hit->gap.distance, stride);
        const Vec3& normal = hit->gap.normal;
        offset += normal.y >= rules.groundNormalY ? kUp * (depth / normal.y) : normal * depth;
        const auto same = [&](const Hit& other) { return other.collider == hit->collider; };
        if (std::none_of(hits_.begin(), hits_.end(), same)) hits_.push_back(*hit);
    }
}

}  // namespace Engine
