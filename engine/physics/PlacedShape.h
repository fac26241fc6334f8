#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Physics.h"

class btCollisionShape;

namespace Engine {

/// Where two shapes come closest.
struct Gap {
    /// Negative when they overlap.
    float distance = 0;
    /// On the second shape, and pointing away from it.
    Vec3 point;
    Vec3 normal;
};

/// A shape at its place in the world.
struct PlacedShape {
    /// All but its `geometry`.
    static PlacedShape Of(const ColliderShape& shape, const SceneObject& object);
    static PlacedShape Sphere(const Vec3& center, float radius, btCollisionShape& geometry);

    /// Bullet's form of it, which serves wherever it stands as long as its size stays.
    std::shared_ptr<btCollisionShape> MakeGeometry(const Mesh* mesh) const;
    PlacedShape Shifted(const Vec3& offset) const;
    float LeastHalfSize() const { return std::min({halfSize.x, halfSize.y, halfSize.z}); }

    /// Nothing when they are further apart than `reach`, or both are meshes.
    std::optional<Gap> GapTo(const PlacedShape& other, float reach) const;
    /// The ray's direction must be a unit vector. The hit names no collider.
    std::optional<RayHit> Cast(const Ray& ray, float distance) const;

    Bounds bounds;
    ColliderShape::Kind kind{};
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    btCollisionShape* geometry = nullptr;
};

inline bool AreNear(const Bounds& a, const Bounds& b, float reach) {
    return a.min.x - reach <= b.max.x && b.min.x - reach <= a.max.x && a.min.y - reach <= b.max.y &&
           b.min.y - reach <= a.max.y && a.min.z - reach <= b.max.z && b.min.z - reach <= a.max.z;
}

}  // namespace Engine
