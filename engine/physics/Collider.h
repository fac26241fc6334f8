#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct Mesh;
class RigidBody;

/// A collider's shape in the space of its object.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    /// Of the box round it.
    Vec3 size;
    const Mesh* mesh = nullptr;

    bool operator==(const ColliderShape&) const = default;
};

/// A shape that follows its object and takes part in physics while it is live. Its fields may
/// change at any time.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// A trigger stops nothing and reports what overlaps it.
    bool isTrigger = false;
    Vec3 center;

    virtual ColliderShape Shape() const = 0;
    /// Also while it is switched off.
    Bounds WorldBounds() const;
    /// The body that it is part of: the one on its object or the nearest above. Null when none.
    RigidBody* Body() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);
    ColliderShape Shape() const override;

    Vec3 size{1};
};

/// It grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);
    ColliderShape Shape() const override;

    float radius = 0.5f;
};

/// Along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);
    ColliderShape Shape() const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
};

/// The triangles of the mesh renderer on its object.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);
    ColliderShape Shape() const override;

    /// Makes it the solid that wraps the mesh. Bare triangles have no inside, which a zone needs.
    bool convex = false;
};

}  // namespace Engine
