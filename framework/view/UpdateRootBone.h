#pragma once

#include "engine/scene/SceneObject.h"

namespace Kavo {

/// Moves the skinned mesh on its object onto another skeleton.
class UpdateRootBone : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpdateRootBone>& type);

    void UpdateRoot();

    Ref<SceneObject> root;
};

}  // namespace Kavo
