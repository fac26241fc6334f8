#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Velt {

/// A caged mosquito.
class MosquitoBot : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MosquitoBot>& type);

    /// Flies to one point, then to the other, where it vanishes.
    void Fly(const Vec3& open, const Vec3& hide);

    Ref<Engine::Animator> animator;

private:
    void OnStarted() override;
    Engine::Tween FlyTo(const Vec3& point, float seconds);
};

}  // namespace Velt
