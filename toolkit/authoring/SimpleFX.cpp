/*
 * Keeps one shared instance of the component and fills its curves from short key lists. `Bubble`
 * hands the shared instance's curve on to `SimulateBubble`.
 */
#include "toolkit/authoring/SimpleFX.h"

namespace Utilities {
namespace {

/// Each key is a time and a value.
Engine::Curve CurveThrough(std::initializer_list<Vec2> keys) {
    Engine::Curve curve;
    for (const Vec2& key : keys) {
        // Times and values are parallel lists, so each key must add one entry to both.
        curve.keys.times.push_back(key.x);
        curve.keys.values.emplace_back(key.y);
    }
    return curve;
}

}  // namespace

void SimpleFX::Describe(Engine::TypeBuilder<SimpleFX>& type) {
    type.Field("mBubbleAnim", &SimpleFX::mBubbleAnim)
        .Field("mFadeInAndOutAnim", &SimpleFX::mFadeInAndOutAnim)
        .Field("mShakeAnim", &SimpleFX::mShakeAnim)
        .Field("imgTest", &SimpleFX::imgTest)
        .Field("transformTest", &SimpleFX::transformTest)
        .Method("CreateAnimationCurves", &SimpleFX::CreateAnimationCurves);
}

int SimpleFX::Bubble(SceneObject& target, const Vec3& defaultScale, float time,
                     Engine::Action onFinished) {
    // The curve is read from the shared instance, not from this component, so one must have
    // started before the call.
    return SimulateBubble(target, defaultScale, 0, 1, mInstance->mBubbleAnim, time,
                          std::move(onFinished));
}

void SimpleFX::CreateAnimationCurves() {
    mBubbleAnim = CurveThrough({{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}});
    mFadeInAndOutAnim = CurveThrough({{0, 0}, {0.5f, 1}, {1, 0}});
    // Has to follow the filling of `mBubbleAnim`, whose keys it takes over.
    mShakeAnim = mBubbleAnim;
}

void SimpleFX::OnStarted() {
    // The first to start claims the place; a later one removes its whole object, not just itself.
    if (!mInstance) mInstance = this;
    if (mInstance != this) Object().Destroy();
}

}  // namespace Utilities
