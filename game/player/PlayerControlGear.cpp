/*
 * Applies what the mosquito wears and carries, reading the save for booster amounts, outfit and
 * skin. Invisibility and the shield each switch on at once and leave their end to a named timer.
 */
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/combat/Weapon.h"
#include "game/data/DataUseInGame.h"
#include "game/effects/Replay.h"
#include "game/player/PlayerControl.h"

using namespace Engine;
using namespace Velt;

void PlayerControl::Invisible(bool active, float time) {
    isInvisible = active;
    // Each material of each mesh is switched, as one left on the original shader would stay
    // visible.
    for (const auto& mesh : listMosquitoMesh) {
        for (Material& material : mesh->materials) {
            material.shader = active ? invisibleShader : originalShader;
        }
    }
    // The flame is not among those meshes, so it is hidden on its own, and returns when the effect
    // ends.
    if (SceneObject* flame = outfit.Flame(Saved())) flame->SetActive(!active);
    if (!active) return;
    CancelCalls();
    ManagerTimer().Set("TurnOff", time, {this, &PlayerControl::UseNormalShader});
}

void PlayerControl::UseShield(bool use, float duration) {
    shieldContainer->SetActive(use);
    if (!use) return;
    Replay(*shieldParticle);
    CancelCalls();
    ManagerTimer().Set("TurnOffShield", duration, {this, &PlayerControl::StopShield});
}

void PlayerControl::UseWeapon(int weaponID) {
    if (currentWeapon) currentWeapon->Object().Destroy();
    Replay(*useWeaponParticle);
    for (const auto& stored : listWeaponTemplate) {
        if (stored->id != weaponID) continue;
        // The stored template stays untouched, so the same weapon can be taken again later.
        currentWeapon = Clone(*stored, &*missilePos);
        currentWeapon->Object().SetLocalScale(1);
        return;
    }
}

void PlayerControl::UpdateBooster() {
    shieldPower = Saved().shieldAmount;
    stealthPower = Saved().stealthAmount;
    speedPower = Saved().speedAmount;
}

void PlayerControl::ChangeAppearance() {
    outfit.normalHat->SetActive(false);
    outfit.Wear(Saved());
}

SkinnedMeshRenderer& PlayerControl::Belly() const {
    // Skins count from 1 and the list from 0: skin 3 uses entry 2.
    return *listBelly.at(static_cast<size_t>(Saved().selectedSkin - 1));
}

void PlayerControl::UpdateBelly() {
    constexpr float kWeightPerBlood = 2;
    // 30 units of blood give a weight of 60.
    Belly().SetBlendShapeWeight(0, static_cast<float>(currentBlood) * kWeightPerBlood);
}
