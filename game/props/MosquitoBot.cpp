/*
 * Flies a freed bot in two legs: the end of the tween to the opening starts the one to the hiding
 * point, and the end of that deactivates the bot.
 */
#include "game/props/MosquitoBot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace Velt {
namespace {

// Seconds, drawn for each bot so that the swarm spreads out.
constexpr Vec2 kOutOfTheCage{1, 3};
constexpr Vec2 kAway{4, 6};

}  // namespace

void MosquitoBot::Describe(TypeBuilder<MosquitoBot>& type) {
    type.Field("animator", &MosquitoBot::animator);
}

void MosquitoBot::OnStarted() {
    animator->Play("Fly");
}

void MosquitoBot::Fly(const Vec3& open, const Vec3& hide) {
    const auto vanish = [this] { Object().SetActive(false); };
    // Holds its own copy of `hide`, because it runs after Fly has returned and the reference may
    // be gone.
    const auto flyAway = [this, hide, vanish] {
        FlyTo(hide, Random::Range(kAway.x, kAway.y)).OnComplete({this, vanish});
    };
    FlyTo(open, Random::Range(kOutOfTheCage.x, kOutOfTheCage.y)).OnComplete({this, flyAway});
}

Tween MosquitoBot::FlyTo(const Vec3& point, float seconds) {
    // Set once for each leg, which is enough on a straight path.
    Object().LookAt(point);
    return Tweens::Move(Object(), point, seconds).SetEase(Ease::Linear);
}

}  // namespace Velt
