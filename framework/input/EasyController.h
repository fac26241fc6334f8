#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/input/EasyTouch.h"

namespace Kavo {

/// A stick that jumps to where its area is pressed. The area's pivot must lie at the bottom left
/// of the screen.
class EasyController : public EasyTouch {
public:
    static void Describe(Engine::TypeBuilder<EasyController>& type);

    void HandlePress(const Engine::PointerEvent& e) override;
    void HandleDrag(const Engine::PointerEvent& e) override;
    void HandleRelease(const Engine::PointerEvent& e) override;

    Ref<Engine::RectTransform> rectBG;
    /// The knob.
    Ref<SceneObject> transControl;

private:
    void OnStarted() override;
    void MoveTo(const Vec3& bgPos);

    Vec3 defaultPos_;
};

}  // namespace Kavo
