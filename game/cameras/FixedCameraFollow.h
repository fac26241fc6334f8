#pragma once

#include "engine/scene/SceneObject.h"

/// Keeps a camera on the line from a human to the mosquito, looking level at the mosquito.
class FixedCameraFollow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FixedCameraFollow>& type);

    Ref<SceneObject> mosquito;
    Ref<SceneObject> man;
    /// 0 is at the human and 1 at the mosquito.
    float range = 0;
    /// Above the human's feet.
    float height = 0;

private:
    void OnLateFrame() override;
};
