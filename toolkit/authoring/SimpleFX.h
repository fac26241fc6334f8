#pragma once

#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"

namespace Utilities {

/// Holds the place of a set of small effects. None of them runs, and no finish action is ever
/// called. There is only one.
class SimpleFX : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SimpleFX>& type);
    /// Empty until one has started.
    static Ref<SimpleFX> instance() { return mInstance; }

    /// Throws when there is no instance.
    int Bubble(SceneObject& target, const Vec3& defaultScale, float time,
               Engine::Action onFinished);
    int SimulateBubble(SceneObject& /*target*/, const Vec3& /*defaultScale*/, float /*from*/,
                       float /*to*/, const Engine::Curve& /*curve*/, float /*time*/,
                       Engine::Action) {
        return 0;
    }
    int SingleHightLight(Engine::Image&, float /*time*/, Engine::Action) { return 0; }
    void Shake(SceneObject& /*target*/, float /*time*/, float /*intensity*/, Engine::Action) {}
    void FadeIn(Engine::Image&, float /*time*/, Engine::Action) {}
    void FadeOut(Engine::Image&, float /*time*/, Engine::Action) {}
    void CreateAnimationCurves();

    Engine::Curve mBubbleAnim;
    Engine::Curve mFadeInAndOutAnim;
    Engine::Curve mShakeAnim;
    Ref<Engine::Image> imgTest;
    Ref<SceneObject> transformTest;

private:
    void OnStarted() override;

    static inline Ref<SimpleFX> mInstance;
};

}  // namespace Utilities
