#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

/// A joystick whose base jumps to where a touch starts.
class FloatingJS : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<FloatingJS>& type);

    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleDrag(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;

    Ref<Engine::RectTransform> background;
    Ref<Engine::RectTransform> handle;
    /// How far the knob travels, as a fraction of the base's radius.
    float handleLimit = 1;
    /// No longer than 1.
    Vec2 input;

private:
    void OnStarted() override;

    Vec2 joyPos;
    Vec2 originalPos;
};
