#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}  // namespace Engine

/// Slides the texture of its object's renderer.
class UVscroll : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UVscroll>& type);

    size_t materialId = 0;
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;

private:
    void OnStarted() override;
    void OnFrame() override;

    Ref<Engine::Renderer> rend;
};
