#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object in each physics step, with the colliders on it and below it. Its fields, and
/// its object's place and parent, may be set at any time. Only late hooks and the picture see it
/// between two steps; everything else sees where the last step left it.
class RigidBody : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    /// A smaller mass counts as this.
    static constexpr float kLeastMass = 1e-4f;

    Vec3 velocity;
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity;
    float mass = 1;
    /// Each step keeps 1 - drag x step of the velocity.
    float drag = 0;
    float angularDrag = 0.05f;
    /// At 0 and with a frozen rotation, it glides along what it meets without the least bump.
    float friction = 0.5f;
    bool useGravity = true;
    /// Moved by code alone. It loses its velocity, and still sets off triggers.
    bool isKinematic = false;
    /// Contacts do not turn it; code still may.
    bool freezeRotation = false;
    /// Along the world's x, y and z.
    std::array<bool, 3> freezePosition{};

    /// Changes the velocity at once; a kinematic body ignores it.
    void AddImpulse(const Vec3& impulse);

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Engine
