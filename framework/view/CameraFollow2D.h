#pragma once

#include "engine/scene/SceneObject.h"

namespace Kavo {

/// Moves its object after a target in a side view, a little ahead of where that faces.
class CameraFollow2D : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraFollow2D>& type);

    Ref<SceneObject> target;

private:
    void OnLateFrame() override;
};

}  // namespace Kavo
