/*
 * Publishes the level's effect pools through a static reference, which is set on creation and must
 * not be used before.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velt {

class Vfx;

/// The level's pools of effects.
class PoolGamePlay : public Engine::Component {
public:
    static inline Ref<PoolGamePlay> ins;
    static void Describe(Engine::TypeBuilder<PoolGamePlay>& type);

    Vfx& GetVfxHitStunStar();

    std::vector<Ref<Vfx>> listVfxClaimCoin;
    std::vector<Ref<Vfx>> listVfxStunStar;

private:
    // A later instance takes the place of an earlier one.
    void OnCreated() override { ins = this; }
};

}  // namespace Velt
