#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// Turns fingers into the events of `PointerHandler`s: `Service<Pointers>()`.
class Pointers {
public:
    /// The object whose handlers would get a press at a screen point; null when none would.
    static SceneObject* TargetAt(const Vec2& point);
    /// What the last press went to.
    SceneObject* Selected() const { return selected_.Get(); }
    /// For a handler that a press has just switched on: if it ends up under the finger, it gets
    /// that press and the finger's later events as well. At any other time this does nothing.
    void JoinPress(Component& handler);
    /// Whether a handler that is live has the finger.
    bool Holds(int pointerId) const;

    /// Sends this frame's events.
    void Dispatch();

private:
    using Handlers = std::vector<Ref<Component>>;
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> target;
        Handlers handlers;
        bool inside = true;
    };

    void Press(int id, const Vec2& position);
    void Move(Finger& finger, const Vec2& position);
    void Release(Finger finger, bool lifted);
    void ReleaseHidden();

    std::vector<Finger> fingers_;
    Ref<SceneObject> selected_;
    Handlers joining_;
    bool pressing_ = false;
};

}  // namespace Engine
