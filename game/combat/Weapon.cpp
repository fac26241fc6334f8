/*
 * Ties the fields of `Weapon` to the names under which the engine's type description knows them.
 */
#include "game/combat/Weapon.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace Engine;

namespace Velt {

void Weapon::Describe(TypeBuilder<Weapon>& type) {
    type.Field("id", &Weapon::id)
        .Field("itemEffect", &Weapon::itemEffect)
        .Field("trailRenderer", &Weapon::trailRenderer);
}

}  // namespace Velt
