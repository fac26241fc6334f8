/*
 * Declares a component that recolours a mesh for a short time whenever `TriggerBlink` is called.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class SkinnedMeshRenderer;
}  // namespace Engine

/// Flashes a mesh in one colour.
class BlinkOnHit : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlinkOnHit>& type);

    void TriggerBlink();

    // Has to be set before `OnCreated`, which reads its materials.
    Ref<Engine::SkinnedMeshRenderer> skinnedMesh;
    Engine::Color blinkColor;
    // In seconds.
    float blinkDuration = 0.1f;

private:
    void OnCreated() override;
    Routine Blink();

    // One for each material, in the same order.
    std::vector<Engine::Color> originalColors;
};
