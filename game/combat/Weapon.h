#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Velt {

/// An item as the mosquito carries and throws it.
class Weapon : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Weapon>& type);

    /// Its row in the item table.
    int id = 0;
    /// A copy of it plays where the weapon hits.
    Ref<Engine::ParticleSystem> itemEffect;
    Ref<Engine::TrailRenderer> trailRenderer;
};

}  // namespace Velt
