/*
 * Collects a coin when a collider whose object carries PlayerControl enters its trigger: the claim
 * effect is placed, one coin is added and saved, the HUD is refreshed and the coin goes inactive.
 */
#include "game/props/Coin.h"

#include "engine/physics/Collider.h"
#include "framework/pools/Extends.h"
#include "game/data/DataUseInGame.h"
#include "game/data/GameData.h"
#include "game/effects/Vfx.h"
#include "game/hud/UIGamePlay.h"
#include "game/player/PlayerControl.h"
#include "game/props/PoolGamePlay.h"

using namespace Engine;

namespace Velt {

void Coin::Describe(TypeBuilder<Coin>& type) {
    type.Field("posSpawnVFX", &Coin::posSpawnVFX);
}

void Coin::OnTriggerEnter(Collider& other) {
    if (!other.Object().Get<PlayerControl>()) return;
    Extends::obtain(PoolGamePlay::ins->listVfxClaimCoin)
        .Object()
        .SetPosition(posSpawnVFX->Position());
    // Added before the save and the HUD refresh, so that both come after the new amount.
    AddTo(Saved().currentCoin, 1);
    DataUseInGame::SaveData();
    UIGamePlay::ins->UpdateStat();
    Object().SetActive(false);
}

}  // namespace Velt
