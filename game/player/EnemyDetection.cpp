#include "game/player/EnemyDetection.h"

#include <utility>

#include "engine/cameras/RigBrain.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/hud/APILogic.h"
#include "game/hud/UIController.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr float kOverhead = 0.1f;
constexpr float kTooCloseToMiss = 0.5f;
constexpr float kFollowRate = 15;

}  // namespace

void EnemyDetection::Describe(TypeBuilder<EnemyDetection>& type) {
    type.Field("mainCamera", &EnemyDetection::mainCamera)
        .Field("mosquito", &EnemyDetection::mosquito)
        .Field("maxRange", &EnemyDetection::maxRange)
        .Field("coneAngle", &EnemyDetection::coneAngle);
}

void EnemyDetection::OnFrame() {
    PlayerControl& player = Player();
    if (player.inLobby || player.isAtContainer || !player.CanBeChallenged() || player.isAttached ||
        player.isFullBlood) {
        // Afterwards a human who never left the view must be offered again.
        sendInRange = true;
        isHumanAside = false;
        return;
    }
    isHumanAside = false;
    // Losing sight of the human would bring the controls back. Until the camera is back, the human
    // is out of its sight; one who is in view then is no news, and its warning counts on from when
    // it came.
    const RigBrain* camera = GameManager::instance->rigBrain.Get();
    cutScene_ = player.isDoingCinematic || (cutScene_ && camera && camera->IsBlending());
    if (cutScene_) return;
    for (const auto& enemy : GameManager::instance->listEnemies) {
        if (enemy->canDetech && IsInView(*enemy)) {
            player.currentEnemy = enemy;
            enemy->Aim(true);
            if (isFollowingEnemy) Follow(*enemy);
            if (std::exchange(sendInRange, false)) Report(*enemy, true);
            return;
        }
        isHumanAside |= enemy->canDetech && IsInReach(*enemy);
        if (player.currentEnemy) Lose(*player.currentEnemy);
    }
}

bool EnemyDetection::IsInReach(const Enemy& enemy) const {
    return glm::distance(enemy.Object().Position(), mosquito->Position()) <= maxRange;
}

bool EnemyDetection::IsInView(const Enemy& enemy) const {
    if (!IsInReach(enemy)) return false;
    const Vec3 offset = enemy.Object().Position() - mosquito->Position();
    if (glm::length(Flat(offset)) >= kOverhead &&
        Angle(Flat(offset), mosquito->Forward()) > coneAngle) {
        return false;
    }
    const auto* body = enemy.Object().GetInChildren<SkinnedMeshRenderer>();
    return body && body->IsVisible();
}

void EnemyDetection::Follow(const Enemy& enemy) {
    const Vec3 offset = Flat(enemy.Object().Position() - Object().Position());
    if (glm::length(offset) <= kOverhead) return;
    Object().SetRotation(
        Slerp(Object().Rotation(), LookRotation(offset), Time::Delta() * kFollowRate));
}

void EnemyDetection::Lose(Enemy& enemy) {
    UIController& hud = Hud();
    enemy.Aim(false);
    hud.HideUI(false);
    // A surveillance camera's warning is the same sign.
    if (!Player().IsWatched()) hud.ShowWarningCombat(false);
    hud.ShowAction(false);
    // The scan pauses while the mosquito is attached, so there is no sucking to end here.
    if (std::exchange(hud.fillingTarget, false)) hud.aimFillAmount = 0;
    Report(enemy, false);
    sendInRange = true;
}

void EnemyDetection::Report(const Enemy& enemy, bool isInRange) {
    std::any_cast<Definite::InputNPCInRange&>(report_) = {enemy.Npc(), isInRange};
    ManagerEvent::RaiseEvent(EventCMD::NPC_IN_RANGE, report_);
}

bool EnemyDetection::IsEnemyInCameraView(const SceneObject& enemy) const {
    if (glm::distance(enemy.Position(), mainCamera->Object().Position()) < kTooCloseToMiss) {
        return true;
    }
    return APILogic::IsInScreen(enemy, *mainCamera) &&
           mainCamera->WorldToViewport(enemy.Position()).z > 0;
}
