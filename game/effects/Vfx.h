#pragma once

#include "engine/scene/SceneObject.h"

namespace Velt {

/// An effect that hides itself after a time.
class Vfx : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Vfx>& type);

    /// Seconds; below 0 it stays.
    float Time = 0;
    bool isFollow = false;
    Ref<SceneObject> targetFollow;

private:
    void OnActivated() override { timeCurrent = 0; }
    /// Late, where what it follows is at the place that the picture shows.
    void OnLateFrame() override;

    float timeCurrent = 0;
};

}  // namespace Velt
