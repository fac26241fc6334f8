#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero and
// rotations as the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` at 0 to `b` at 1, and no further.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The nearest integer, halves going to the even one; it saturates, and is 0 for not-a-number.
int RoundToInt(float value);
/// To `decimals` places after the point, halves going to the even one.
float Round(float value, int decimals);

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

/// The vector without its height.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// The angle between two vectors, 0 to 180; 0 when one has no length.
float Angle(const Vec3& a, const Vec3& b);
/// The turn about y that brings forward onto the direction, -180 to 180.
float Heading(const Vec3& direction);

/// Turns about z, then x, then y. A positive x looks down, a positive y to the right.
Quat FromEuler(const Vec3& degrees);
/// The angles of `FromEuler`, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);
/// The rotation that brings forward onto `forward`; the identity when that has no length.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The short way from `a` at 0 to `b` at 1, and no further.
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// An upright rectangle. On the screen, pixels count from the bottom left.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// The part that both cover; empty when they do not meet.
    Rect Overlap(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box round this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
    std::array<Vec3, 8> Corners() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// How far along a ray, in lengths of its direction, it enters and leaves a box; the first is
/// larger when it misses.
Vec2 Crossing(const Ray& ray, const Bounds& box);

/// The point of the triangle nearest to `point`.
Vec3 ClosestOnTriangle(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace Engine

using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;
