#pragma once

#include "engine/physics/ContactListener.h"

namespace Engine {

/// A capsule that code walks through the world. It has no gravity of its own and pushes nothing.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    /// The steepest ground that it stands on and climbs, in degrees.
    float slopeLimit = 45;

    /// Moves its object as far as solid colliders allow, sliding along them, and reports each to
    /// the object's contact listeners.
    void Move(const Vec3& motion);
    /// What the last move achieved, in units a second.
    const Vec3& Velocity() const { return velocity_; }

private:
    Vec3 velocity_;
    std::vector<ControllerHit> spareHits_;
};

}  // namespace Engine
