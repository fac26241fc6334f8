/*
 * Registers a body's fields by name and enrols it with the simulation while it is active; the
 * simulation keeps a bare pointer, so deactivation must take it out again.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Service.h"
#include "engine/physics/Simulation.h"

namespace Engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("friction", &RigidBody::friction)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("freezePosition", &RigidBody::freezePosition);
}

void RigidBody::AddImpulse(const Vec3& impulse) {
    // An impulse of 10 on a mass of 2 adds 5. The floor prevents division by a mass of zero.
    if (!isKinematic) velocity += impulse / std::max(mass, kLeastMass);
}

void RigidBody::OnActivated() {
    Service<Simulation>().Add(*this);
}

void RigidBody::OnDeactivated() {
    Service<Simulation>().Remove(*this);
}

}  // namespace Engine
