#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Pirra {

/// A hand that draws a figure of eight, and rests in between.
class HandTutorial : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HandTutorial>& type);

    Ref<Engine::RectTransform> imageRect;
    float width = 200;
    float height = 100;
    /// Radians a second.
    float speed = 1;
    Vec2 centerPosition;
    /// Seconds of rest.
    float offset = 0;

private:
    void OnFrame() override;
};

}  // namespace Pirra
