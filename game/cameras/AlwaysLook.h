#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class FreeLookRig;
}  // namespace Engine

/// An aid for development, switched by the key C: keeps the mosquito facing a human.
class AlwaysLook : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AlwaysLook>& type);

    Ref<SceneObject> mosquito;
    Ref<SceneObject> enemy;
    Ref<Engine::FreeLookRig> freeLookRig;
    bool inCombatMode = false;
    float mosquitoTurnSpeed = 5;
    float cameraAlignSpeed = 3;

private:
    void OnFrame() override;
};
