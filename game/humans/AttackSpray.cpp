/*
 * Turns the can to the target at each call and, at intervals, sends a pooled hit object from it in
 * a straight line.
 */
#include "game/humans/AttackSpray.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/Ez.h"
#include "framework/pools/Extends.h"

using namespace Engine;

namespace Velt {

void AttackSpray::Describe(TypeBuilder<AttackSpray>& type) {
    type.Field("spray", &AttackSpray::spray)
        .Field("sprayPool", &AttackSpray::sprayPool)
        .Field("timeSpawnSprayHit", &AttackSpray::timeSpawnSprayHit)
        .Field("timeLife", &AttackSpray::timeLife);
}

void AttackSpray::Attack(const SceneObject& target) {
    spray->Object().LookAt(target.Position());
    timeCurrent += Ez::TimeMod();
    if (timeCurrent <= timeSpawnSprayHit) return;
    SpawSprayHit(target.Position());
    // Subtracting keeps the remainder: at 0.32 with an interval of 0.3, 0.02 counts towards the
    // next hit.
    timeCurrent -= timeSpawnSprayHit;
}

void AttackSpray::SpawSprayHit(const Vec3& target) {
    SceneObject& hit = Extends::obtain(sprayPool);
    // Without a parent the hit keeps its own course while the can turns; putBack attaches it again
    // after the flight.
    hit.SetParent(nullptr);
    hit.SetPosition(spray->Object().Position());
    hit.SetRotation(spray->Object().Rotation());
    const auto putBack = [this, &hit] {
        hit.SetActive(false);
        hit.SetParent(&spray->Object());
    };
    Tweens::Move(hit, target, timeLife).SetEase(Ease::Linear).OnComplete({this, putBack});
}

void AttackSpray::Stop() {
    spray->Stop();
}

}  // namespace Velt
