#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Pirra {

/// Fades an image out and in for ever.
class BlinkImg : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlinkImg>& type);

    Ref<Engine::Image> img;
    float minValue = 0;
    float maxValue = 1;
    /// Seconds between blinks.
    float timeDelay = 0.5f;

private:
    void OnStarted() override;
};

}  // namespace Pirra
