#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Velt {

/// A trigger that knows whether the mosquito is inside it.
class CheckMosquitoInRange : public Engine::Component, public Engine::ContactListener {
public:
    bool isInRange = false;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnPhysicsStep() override;

    Ref<Engine::Collider> mosquito_;
};

}  // namespace Velt
