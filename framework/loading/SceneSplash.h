#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Shows the loading screen and hides it again at every press.
class SceneSplash : public Engine::Component {
    void OnFrame() override;
};

}  // namespace Kavo
