#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Makes the orthographic camera on its object show the same width on any screen.
class CameraResize : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraResize>& type);

    void CheckCamera();

    /// Half of that width.
    float WidthSize = 9.6f;

private:
    void OnStarted() override { CheckCamera(); }
};

}  // namespace Kavo
