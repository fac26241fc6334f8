#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Velt {

/// A spray can: a mist to see, and unseen hit objects that fly inside it.
class AttackSpray : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AttackSpray>& type);

    /// One frame of spraying.
    void Attack(const SceneObject& target);
    void SpawSprayHit(const Vec3& target);
    void Stop();

    Ref<Engine::ParticleSystem> spray;
    std::vector<Ref<SceneObject>> sprayPool;
    float timeSpawnSprayHit = 0.3f;
    /// Seconds that a hit object flies.
    float timeLife = 1;

private:
    void OnStarted() override { Stop(); }

    float timeCurrent = 0;
};

}  // namespace Velt
