/*
 * Turns a hit of the character controller into an impulse on the body it met, scaled by the
 * strength.
 */
#include "framework/character/CharacterContact.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Kavo {

void CharacterContact::Describe(Engine::TypeBuilder<CharacterContact>& type) {
    type.Field("CanContact", &CharacterContact::CanContact)
        .Field("ContactLayer", &CharacterContact::ContactLayer)
        .Field("Strength", &CharacterContact::Strength);
}

void CharacterContact::OnControllerHit(const Engine::ControllerHit& hit) {
    // Steeper than this, the character is standing on the body.
    constexpr float kSteepestPush = -0.3f;
    Engine::RigidBody* body = hit.other.Body();
    // The body must be tested before its layer is read. A direction with y at -0.1 pushes, one at
    // -0.5 does not.
    if (CanContact && body && ContactLayer.Has(body->Object().layer) &&
        hit.moveDirection.y >= kSteepestPush) {
        body->AddImpulse(Engine::Flat(hit.moveDirection) * Strength);
    }
}

}  // namespace Kavo
