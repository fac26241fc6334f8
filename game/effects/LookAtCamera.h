#pragma once

#include "engine/scene/Component.h"

namespace Velt {

/// Keeps its object facing the main camera.
class LookAtCamera : public Engine::Component {
    void OnFrame() override;
};

}  // namespace Velt
