#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"

namespace Kavo {

/// Pushes the loose bodies that the character controller on its object walks into.
class CharacterContact : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::TypeBuilder<CharacterContact>& type);

    void OnControllerHit(const Engine::ControllerHit& hit) override;

    bool CanContact = false;
    Engine::LayerMask ContactLayer;
    float Strength = 1.1f;
};

}  // namespace Kavo
