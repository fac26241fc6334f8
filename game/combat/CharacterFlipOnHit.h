#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

class PlayerControl;

/// Turns swats and touches into a stun with a knock-back, and into lost health.
class CharacterFlipOnHit : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::TypeBuilder<CharacterFlipOnHit>& type);

    void CancelShield();

    float knockbackForce = 4;
    Ref<PlayerControl> mosquito;
    Ref<Engine::RigidBody> rb;
    /// False from the start of a stun until a while after its end.
    bool canBeStunned = true;

private:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
    void OnTriggerStay(Engine::Collider& other) override { Touch(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override { Touch(collision.other); }

    bool CanBeHit() const;
    void Swatted();
    void Touch(Engine::Collider& other);
    void Stun(const Vec3& direction, bool sideways, bool hurts);
    Vec3 Level(const Vec3& direction) const;
    void DelayReset();
    void CanStunAgain() { canBeStunned = true; }
};
