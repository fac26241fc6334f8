/*
 * Describes the two effect lists to the engine and takes stun stars from theirs through
 * Extends::obtain.
 */
#include "game/props/PoolGamePlay.h"

#include "framework/pools/Extends.h"
#include "game/effects/Vfx.h"

using namespace Engine;

namespace Velt {

void PoolGamePlay::Describe(TypeBuilder<PoolGamePlay>& type) {
    type.Field("listVfxClaimCoin", &PoolGamePlay::listVfxClaimCoin)
        .Field("listVfxStunStar", &PoolGamePlay::listVfxStunStar);
}

Vfx& PoolGamePlay::GetVfxHitStunStar() {
    return Extends::obtain(listVfxStunStar);
}

}  // namespace Velt
