/*
 * A target pitched by 30 degrees gives a roll of 15, replacing the earlier roll.
 */
#include "game/cameras/SideCamControl.h"

namespace Velt {

void SideCamControl::SetTarget(const SceneObject& target) {
    currentTarget = target.Euler();
    const Vec3 own = Object().Euler();
    Object().SetEuler({own.x, own.y, currentTarget.x / 2});
}

}  // namespace Velt
