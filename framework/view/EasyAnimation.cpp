/*
 * Cross-fades the animator into the chosen state once, at the start, passing a random number
 * between 0 and 1 as the phase.
 */
#include "framework/view/EasyAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/EzRandom.h"

namespace Kavo {

void EasyAnimation::Describe(Engine::TypeBuilder<EasyAnimation>& type) {
    type.Field("clip", &EasyAnimation::clip).Field("mixTime", &EasyAnimation::mixTime);
}

void EasyAnimation::OnStarted() {
    Object().Require<Engine::Animator>().CrossFade(clip, mixTime, 0, Ez::Random(0.0f, 1.0f));
}

}  // namespace Kavo
