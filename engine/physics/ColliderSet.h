#pragma once

#include <span>
#include <vector>

#include "engine/physics/PlacedShape.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A live collider as physics sees it.
struct LiveCollider {
    /// Part of a body that is not kinematic.
    bool IsLoose() const;
    bool Matches(LayerMask layers, Triggers triggers) const {
        return shape.geometry && layers.Has(collider->Object().layer) &&
               (triggers == Triggers::Include || !collider->isTrigger);
    }

    Collider* collider = nullptr;
    /// Counts up, and is new each time the collider is switched on. It orders all that physics
    /// does, so that nothing depends on addresses.
    std::uint64_t serial = 0;
    /// Null unless it is live.
    RigidBody* body = nullptr;
    bool isController = false;
    /// Its geometry is null while there is nothing to collide with.
    PlacedShape shape;
    std::shared_ptr<btCollisionShape> geometry;

    ColliderShape described;
    std::optional<std::uint32_t> placementVersion;
};

/// All live colliders: `Service<ColliderSet>()`. A room has too few for a tree to beat a list.
class ColliderSet {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// Has every collider look for its body again.
    void BodiesChanged() { bodiesChanged_ = true; }

    /// All of them by their serials, brought up to date with their objects and fields. The span is
    /// good until a collider is switched.
    std::span<const LiveCollider> Refresh();

private:
    std::vector<LiveCollider> colliders_;
    std::uint64_t lastSerial_ = 0;
    bool bodiesChanged_ = false;
};

}  // namespace Engine
