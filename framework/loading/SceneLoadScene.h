#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Runs the scene that `ManagerScene::LoadScene` passes through.
class SceneLoadScene : public Engine::Component {
    void OnStarted() override { Start(PassOn()); }
    Routine PassOn();
};

}  // namespace Kavo
