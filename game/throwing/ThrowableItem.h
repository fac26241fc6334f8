#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

namespace Velt {

class ProjectileThrower;

/// Something thrown, which points along its flight until it first hits.
class ThrowableItem : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::TypeBuilder<ThrowableItem>& type);

    virtual void Throw(ProjectileThrower& pThrower);
    void ToggleCollider(bool isEnable);
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Ref<Engine::RigidBody> rb;
    bool isHit = false;
    Ref<ProjectileThrower> thrower;
    std::vector<Ref<Engine::Collider>> listCollider;

protected:
    void OnFrame() override;
    // At the first hit, in this order.
    virtual void HitPosition(const Vec3& /*pos*/) {}
    virtual void OnFirstHit() { isHit = true; }
    virtual void EndHit() {}
};

}  // namespace Velt
