#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class FreeLookRig;
}  // namespace Engine

namespace Velt {

/// The drag area of the photo view. The view opens level, facing the way that its rig's target
/// does.
class SwipeTakePhoto : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<SwipeTakePhoto>& type);

    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleDrag(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent&) override { isDragging = false; }

    Ref<Engine::FreeLookRig> freeLookCamera;
    /// Each is named for the axis that the view turns about: X is for dragging up and down.
    float speedCamX = 0;
    float speedCamY = 0;

private:
    void OnActivated() override;

    Vec2 previousTouchPos;
    bool isDragging = false;
    int finger_ = 0;
};

}  // namespace Velt
