#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class ParticleSystem;
class RotationTweener;
}  // namespace Engine

namespace Velt {

/// A fan whose draught stuns the mosquito until the power is cut.
class Fan : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Fan>& type);

    std::vector<Ref<Engine::RotationTweener>> tweenRotation;
    Ref<SceneObject> windFlow;
    Ref<Engine::ParticleSystem> particle;

private:
    void OnStarted() override;
    void WindDown();
};

}  // namespace Velt
