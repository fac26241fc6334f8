/*
 * Listens for the suck event and tints the human's first mesh a little more each time it is the
 * one sucked.
 */
#include "game/humans/Enemy.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/data/DataUseInGame.h"
#include "game/humans/NPCBase.h"

using namespace Engine;

void Enemy::Describe(TypeBuilder<Enemy>& type) {
    type.Field("meshRenderer", &Enemy::meshRenderer)
        .Field("canDetech", &Enemy::canDetech)
        .Field("posHead", &Enemy::posHead);
}

NPCBase& Enemy::Npc() const {
    return Object().Require<NPCBase>();
}

void Enemy::OnStarted() {
    ManagerEvent::RegEvent(EventCMD::SUCK_SPAM, {this, &Enemy::ChangeColorWhenSuck});
}

void Enemy::ChangeColorWhenSuck(const Payload& sucked) {
    constexpr std::string_view kTint = "_Float_1";
    constexpr float kStep = 0.05f;
    if (std::any_cast<const Ref<Enemy>&>(sucked) != this) return;
    Material& material = meshRenderer.at(0)->GetMaterial();
    // At tint 0.05 with currentSuck 1, grown is 0.1 and the result 0.1 + 0.9 * 0.05 = 0.145; from
    // 0 the step alone gives 0.05.
    const float grown = material.GetFloat(kTint) * (Saved().currentSuck + 1);
    material.SetFloat(kTint, std::min(grown + (1 - grown) * kStep, 1.0f));
}
