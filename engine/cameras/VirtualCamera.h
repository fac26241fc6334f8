#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A point of view that a `RigBrain` may take. Of the live ones the highest priority wins, and of
/// equals the one that became live last. The winner places its own object, heedless of walls.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// When set, it stays at `followOffset` from this, in the target's axes but not at its scale.
    Ref<SceneObject> follow;
    Vec3 followOffset;
    /// When set, it turns to the point `lookOffset` from this, in the world's axes.
    Ref<SceneObject> lookAt;
    Vec3 lookOffset;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class CameraRigs;
    friend class RigBrain;

    /// `lag` is the part of the last physics step that the picture does not show yet.
    virtual void Place(float lag);
    virtual void BeforeStep() {}
    virtual void AfterStep() {}
};

}  // namespace Engine
