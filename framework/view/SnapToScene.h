#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Carries two values for an authoring tool, and does nothing with them.
class SnapToScene : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SnapToScene>& type) {
        type.Field("d", &SnapToScene::d).Field("update", &SnapToScene::update);
    }

    float d = 1.25f;
    bool update = true;
};

}  // namespace Kavo
