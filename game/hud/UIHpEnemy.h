#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velt {

/// The human's health bar.
class UIHpEnemy : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIHpEnemy>& type);

    void Init(float health, float maximum);
    /// Hides itself once it has run empty.
    void UpdateHp(float health, float maximum);

    Ref<Engine::Image> hpBar;
    Ref<Engine::Text> txtVal;
};

}  // namespace Velt
