/*
 * Binds the human's components and plays its animations, with the face layer matched to the body.
 * The rest of the class asks for states through PlayAnimOnce, which keeps the last request in
 * currentAnim and ignores a repeat.
 */
#include "game/humans/NPCAction.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/humans/AttackSpray.h"
#include "game/humans/CheckMosquitoInRange.h"
#include "game/humans/NPCBase.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr int kFaceLayer = 1;
constexpr std::array<std::string_view, 7> kStatesWithOwnFace{
    "Idle", "Idle_1", "Chase", "Attack_1_Low", "Attack_1_High", "Attack_3_low", "Attack_3_high"};

}  // namespace

void ConfigNPC::Describe(TypeBuilder<ConfigNPC>& type) {
    type.Field("speedMove", &ConfigNPC::speedMove);
}

void NPCAction::Describe(TypeBuilder<NPCAction>& type) {
    type.Field("type", &NPCAction::type)
        .Field("animator", &NPCAction::animator)
        .Field("rangeAttack", &NPCAction::rangeAttack)
        .Field("speedAttack", &NPCAction::speedAttack)
        .Field("checkTop", &NPCAction::checkTop)
        .Field("checkBot", &NPCAction::checkBot)
        .Field("attackSpray", &NPCAction::attackSpray)
        .Field("listItem", &NPCAction::listItem)
        .Field("config", &NPCAction::config)
        .Field("animDefault", &NPCAction::animDefault);
}

void NPCAction::OnCreated() {
    // May be null, which is why Init, PauseActions and ResumeActions test it.
    agent = Object().Get<NavAgent>();
    npcBase = Object().Require<NPCBase>();
}

void NPCAction::OnStarted() {
    if (type == NPC_Type::Idle) PlayAnimOnce(animDefault, 0);
}

void NPCAction::PlayAnimOnce(std::string_view name, float seconds) {
    if (!animator || name == currentAnim) return;
    const bool hasOwnFace = std::ranges::count(kStatesWithOwnFace, name) > 0;
    // Weight 0 mutes the face layer for states with their own face, such as "Chase". "Walk" is not
    // listed, so it gets weight 1 and the "Smile" face.
    animator->SetLayerWeight(kFaceLayer, hasOwnFace ? 0 : 1);
    if (!hasOwnFace) animator->Play(name == "Angry" ? "Angry" : "Smile", kFaceLayer);
    animator->CrossFade(name, seconds);
    currentAnim = name;
}

bool NPCAction::CheckAnim(std::string_view name) const {
    // Asks the animator what layer 0 is in, not what was last requested, and needs an animator to
    // be set.
    return animator->CurrentState(0) == name;
}

}  // namespace Velt
