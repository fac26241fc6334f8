#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace Kavo {

/// Follows a pointer on its area and reports the drag, in screen pixels.
class EasyTouch : public Engine::Component, public Engine::PointerHandler {
public:
    using VectorAction = Engine::Callback<void(const Vec3&)>;

    void HandlePress(const Engine::PointerEvent& e) override;
    void HandleDrag(const Engine::PointerEvent& e) override;
    void HandleRelease(const Engine::PointerEvent& e) override;

    bool IsTouch = false;
    /// With the position of the press.
    VectorAction OnEventTouch;
    Engine::Action OnEventDrag;
    /// With `V`.
    VectorAction OnEventDragV;
    /// With `D`.
    VectorAction OnEventDragD;
    /// With the position of the release.
    VectorAction OnEventRelease;

    Vec3 StartPos;
    /// The last drag event.
    Engine::PointerEvent pointerEventData;
    Vec3 currentPos;
    Vec3 lastPos;
    /// The way since the press.
    Vec3 V;
    /// The way since the last drag event.
    Vec3 D;
};

}  // namespace Kavo
