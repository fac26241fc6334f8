#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Utilities {

/// A bar in the scene: a background sprite, and below it a sprite whose width is the value.
class CustomProgressBar {
public:
    static void Describe(Engine::TypeBuilder<CustomProgressBar>& type);

    float fillAmount() { return ValueSprite().Object().LocalScale().x; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float amount);
    Engine::Color& bgColor() { return sprProgressBar->color; }
    Engine::Color& valueColor() { return ValueSprite().color; }

    void SetActive(bool pValue) { Object().SetActive(pValue); }
    SceneObject& Object() const { return sprProgressBar->Object(); }

    Ref<Engine::SpriteRenderer> sprProgressBar;

private:
    /// Throws when there is none.
    Engine::SpriteRenderer& ValueSprite();

    Ref<Engine::SpriteRenderer> _sprProgressBarValue;
};

}  // namespace Utilities
