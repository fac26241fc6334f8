#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades or switches off its object and all below it together.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha = 1;
    /// When false, its buttons and input fields do nothing, but still stop presses.
    bool interactable = true;
    /// When false, presses go through to what lies behind.
    bool takesPointer = true;

    /// False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace Engine
