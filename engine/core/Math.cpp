/*
 * Implements the angle, rotation, box and triangle helpers as pure functions without shared state.
 * `FromEuler` and `ToEuler` depend on the same turn order and must change together. Several
 * functions pick a fixed result for degenerate input, so that not-a-number does not spread into
 * later calculations.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length`: -1e-8 wrapped by 360 gives 360, which must read as 0.
    // A `length` of 0 yields not-a-number, which also fails the test and gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamps as double because the largest int has no exact float, and a cast from beyond the int
    // range is undefined.
    return static_cast<int>(
        std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Round(float value, int decimals) {
    const auto factor = static_cast<float>(std::pow(10.0, decimals));
    return std::nearbyint(value * factor) / factor;
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, where `acos` would give
    // not-a-number.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float Heading(const Vec3& direction) {
    // Takes x before z, so that forward is 0 and right is 90.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    const float level = glm::length(Flat(forward));
    // `level` is the cosine of the pitch and never negative, so pitch stays within -90 to 90.
    // Looking up by 30 gives -30, which is wrapped to 330 below.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        // These two are the sine and cosine of the roll, both scaled by `level`; near 0 they carry
        // no usable angle, hence the other branch.
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, heading and roll are the same turn: call it heading.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as 359.9999.
        degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
    }
    return degrees;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when `up` is parallel to the direction. For straight up and straight down alike,
    // this gives x = `kRight`.
    if (x == Vec3{}) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward * z.y : kUp));
    if (x == Vec3{}) x = kForward;
    // The y axis is rebuilt from z and x, so `up` is only a hint and need not be perpendicular to
    // `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated columns applies the scale along the object's own axes, before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

// Intersects the spans in which the ray lies between each pair of faces. With origin 0, direction
// 2 and faces at 4 and 10, the span is 2 to 5. A box behind the origin gives negative values, not
// a miss.
Vec2 Crossing(const Ray& ray, const Bounds& box) {
    Vec2 span{-INFINITY, INFINITY};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        if (ray.direction[axis] == 0) {
            // A ray parallel to these faces and outside them can never enter; dividing by 0 is
            // avoided either way.
            if (toMin > 0 || toMax < 0) return {1, 0};
            continue;
        }
        const float a = toMin / ray.direction[axis];
        const float b = toMax / ray.direction[axis];
        span = {std::max(span.x, std::min(a, b)), std::min(span.y, std::max(a, b))};
    }
    return span;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Absolute values add up the farthest each half side can reach. A unit cube turned 45 degrees
    // about y reaches about 0.707 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Each bit of `i` picks one axis: 5 is max x, min y, max z.
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return corners;
}

// Tests the corners and edges in turn and returns at the first region that holds the point; what
// remains projects into the face.
Vec3 ClosestOnTriangle(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = point - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = point - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // `d1 - d3` is the squared length of `ab`, so the quotient is the fraction along the edge.
    // With a at 0, b at x = 4 and the point over x = 1, it is 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // `va`, `vb` and `vc` are proportional to the weights of the corners; dividing by their sum
    // makes the weights add up to 1.
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace Engine
