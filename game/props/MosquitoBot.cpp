#include "game/props/MosquitoBot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace Velt {

void MosquitoBot::Describe(TypeBuilder<MosquitoBot>& type) {
    type.Field("animator", &MosquitoBot::animator);
}

void MosquitoBot::OnStarted() {
    animator->Play("Fly");
}

void MosquitoBot::Fly(const Vec3& open, const Vec3& hide) {
    const auto flyAway = [this, hide] {
        FlyTo(hide, Random::Range(4.0f, 6.0f)).OnComplete({this, [this] {
                                                               Object().SetActive(false);
                                                           }});
    };
    FlyTo(open, Random::Range(1.0f, 3.0f)).OnComplete({this, flyAway});
}

Tween MosquitoBot::FlyTo(const Vec3& point, float seconds) {
    Object().LookAt(point);
    return Tweens::Move(Object(), point, seconds).SetEase(Ease::Linear);
}

}  // namespace Velt
