#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Velt {

/// Makes controls see-through while they stand over what the player steers to, as the jar or the
/// suck spot on offer. They can still be pressed.
class SeeThroughControls : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SeeThroughControls>& type);

    std::vector<Ref<Engine::RectTransform>> controls;
    /// How much of a control shows while it is in the way.
    float seeThroughAlpha = 0.3f;

private:
    void OnStarted() override;
    void OnLateFrame() override;

    std::vector<Ref<SceneObject>> jars_;
};

}  // namespace Velt
