#pragma once

#include "engine/scene/SceneObject.h"

namespace Kavo {

/// A number by which pools, mission rows and path nodes are told apart.
class IdComponent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IdComponent>& type) {
        type.Field("ID", &IdComponent::ID);
    }

    int ID = 0;
};

}  // namespace Kavo
