/*
 * Holds the live colliders with their placed shapes, Bullet geometry and bodies, and brings them
 * up to date on demand. A refresh compares each collider's placement version and description with
 * those last seen and redoes only what differs, or everything once after bodies have changed.
 * Geometry is rebuilt only when the description or the size in the world has changed, so plain
 * movement reuses it.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

/// Turning an object changes its measured scale in the last digits.
bool SameSize(const Vec3& a, const Vec3& b) {
    // The tolerance is relative: a half size of 2 may differ by 0.0002, while a size of 0 has to
    // match exactly.
    return glm::all(glm::lessThanEqual(glm::abs(a - b), a * 1e-4f));
}

void Update(LiveCollider& live, const ColliderShape& described) {
    const PlacedShape placed = PlacedShape::Of(described, live.collider->Object());
    const bool keepsSize = live.geometry && described == live.described &&
                           SameSize(placed.halfSize, live.shape.halfSize);
    // Keeps the size that the geometry was built with, not the newly measured one. Otherwise many
    // tiny differences could add up unnoticed until shape and geometry disagree.
    const Vec3 halfSize = keepsSize ? live.shape.halfSize : placed.halfSize;
    if (!keepsSize) live.geometry = placed.MakeGeometry(described.mesh);
    live.shape = placed;
    live.shape.halfSize = halfSize;
    // Has to follow the assignment of `placed`, which overwrites the pointer to the geometry held
    // here.
    live.shape.geometry = live.geometry.get();
    live.described = described;

    RigidBody* body = live.collider->Body();
    live.body = body && body->IsLive() ? body : nullptr;
}

}  // namespace

bool LiveCollider::IsLoose() const {
    return body && !body->isKinematic;
}

void ColliderSet::Add(Collider& collider) {
    // Serials only rise and new entries go to the end, so the list stays sorted by serial.
    // `Contacts::Update` relies on that for its binary search.
    LiveCollider& live = colliders_.emplace_back();
    live.collider = &collider;
    live.serial = ++lastSerial_;
    live.isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
}

void ColliderSet::Remove(const Collider& collider) {
    std::erase_if(colliders_, [&](const LiveCollider& live) { return live.collider == &collider; });
}

std::span<const LiveCollider> ColliderSet::Refresh() {
    const bool updateAll = std::exchange(bodiesChanged_, false);
    for (LiveCollider& live : colliders_) {
        const ColliderShape described = live.collider->Shape();
        const std::uint32_t version = live.collider->Object().PlacementVersion();
        // A new entry has no version yet, which compares unequal to any number, so its first
        // refresh always updates it.
        const bool moved = std::exchange(live.placementVersion, version) != version;
        if (updateAll || moved || described != live.described) Update(live, described);
    }
    return colliders_;
}

}  // namespace Engine
