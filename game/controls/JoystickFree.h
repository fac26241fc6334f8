#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class OnScreenStick;
class RectTransform;
}  // namespace Engine

namespace Velt {

/// The area in which a press brings the stick under the finger.
class JoystickFree : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<JoystickFree>& type);

    void ResetPos();
    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;

    Ref<Engine::OnScreenStick> screenStick;
    Ref<Engine::RectTransform> joyStick;

private:
    void OnStarted() override;

    /// Anchored, so that it stays right when the window is resized.
    Vec2 originalPos;
    /// Only the finger that has the stick sends it home.
    int finger_ = 0;
};

}  // namespace Velt
