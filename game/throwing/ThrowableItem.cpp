/*
 * Launches an item with the properties of its thrower, turns it along its flight and ends that at
 * the first hit. `isHit` separates the two phases.
 */
#include "game/throwing/ThrowableItem.h"

#include "game/throwing/ProjectileThrower.h"

namespace Velt {

void ThrowableItem::Describe(Engine::TypeBuilder<ThrowableItem>& type) {
    type.Field("rb", &ThrowableItem::rb).Field("listCollider", &ThrowableItem::listCollider);
}

void ThrowableItem::Throw(ProjectileThrower& pThrower) {
    thrower = pThrower;
    const ThrowProperties& properties = pThrower.throwProperties;
    Object().SetPosition(properties.initialPosition);
    Object().SetEuler(properties.direction);
    rb->drag = properties.drag;
    rb->mass = properties.mass;
    rb->useGravity = true;
    // The body must be free to move before the impulse below, since a kinematic one does not react
    // to it. The mass is also set first: an `initialSpeed` of 10 starts a mass of 2 at 5.
    rb->isKinematic = false;
    rb->freezeRotation = false;
    rb->freezePosition = {};
    rb->AddImpulse(properties.direction * properties.initialSpeed);
}

void ThrowableItem::ToggleCollider(bool isEnable) {
    for (const Ref<Engine::Collider>& collider : listCollider) collider->SetEnabled(isEnable);
}

void ThrowableItem::OnFrame() {
    constexpr float kLeastSpeed = 0.1f;
    // A body almost at rest has no clear heading, so it keeps its last rotation.
    if (isHit || glm::length(rb->velocity) <= kLeastSpeed) return;
    rb->Object().SetRotation(Engine::LookRotation(rb->velocity));
}

void ThrowableItem::OnCollisionEnter(const Engine::Collision& collision) {
    // Later contacts are dropped by `isHit`, which the base `OnFirstHit` sets. An override has to
    // set it too, or every contact counts as the first.
    if (isHit) return;
    HitPosition(collision.point);
    OnFirstHit();
    EndHit();
}

}  // namespace Velt
