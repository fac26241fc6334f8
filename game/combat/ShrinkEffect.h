#pragma once

#include "engine/scene/Component.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

/// A circle that closes in on another, and lets a button be pressed once it is small enough.
class ShrinkEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShrinkEffect>& type);

    void PlayShrinkEffect();

    Ref<Engine::RectTransform> shrinkCircle;
    Ref<Engine::RectTransform> innerCircle;
    float initSize = 0;
    float targetSize = 0;
    Ref<JustButton> btnClick;
    /// A fraction of the inner circle's width.
    float thresholdPercent = 0;
    float duration = 0.6f;

private:
    Routine Shrink();
};
