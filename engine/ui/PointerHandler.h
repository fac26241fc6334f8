#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A finger is always `Left`.
enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    /// The same from a finger's press to its release, and never negative.
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    /// Screen pixels from the bottom left.
    Vec2 position;
    Vec2 pressPosition;
    /// Since the finger's last event.
    Vec2 delta;
};

/// What a component also derives from to get pointer events. A press goes to the live handlers of
/// the nearest object that has any, at or above the front graphic under the finger; all that the
/// finger does afterwards goes to the same handlers.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Before the press, when the last press was on another object.
    virtual void HandleSelect(const PointerEvent&) {}
    virtual void HandlePress(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    /// The finger, still down, has left the object.
    virtual void HandleExit(const PointerEvent&) {}
    /// Follows every press: also when the handler is hidden or disabled meanwhile, or the window
    /// loses the focus.
    virtual void HandleRelease(const PointerEvent&) {}
    /// After the release, when the finger was lifted on the object.
    virtual void HandleClick(const PointerEvent&) {}
};

}  // namespace Engine
