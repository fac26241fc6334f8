/*
 * Declares a pick-up that hears of contacts as a ContactListener and shows its claim effect at a
 * separate scene object.
 */
#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Velt {

class Coin : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::TypeBuilder<Coin>& type);

    // Has to be set, as each claim reads its position without a check.
    Ref<SceneObject> posSpawnVFX;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Velt
