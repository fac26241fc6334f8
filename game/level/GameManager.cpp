/*
 * Switches the mosquito's physics, the HUD and the cameras together as the game moves between
 * flying, sucking, fighting and cinematics. A fight comes in two steps: `SetUpBeforeCombat` turns
 * the mosquito to its human and sets `waitingCombat`, then `TRIGGER_COMBAT` clears that flag and
 * moves a living mosquito out of reach. Cinematics are chains of timed calls that end in
 * `CanMoveAgain`, which gives the controls back.
 */
#include "game/level/GameManager.h"

#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Volume.h"
#include "framework/events/ManagerEvent.h"
#include "game/Singleton.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/combat/ArcLineRenderer.h"
#include "game/data/DataSuck.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCAction.h"
#include "game/humans/NPCBase.h"
#include "game/player/PlayerControl.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr float kAimSaturation = -60;
constexpr float kCinematicSeconds = 3;
constexpr float kBeforePipeSeconds = 0.5f;
constexpr float kAfterPipeSeconds = 1;
/// How far beyond the human's reach a fight begins: the human walks up before its first attack,
/// which gives the player a moment to find the attack button.
constexpr float kFightStartMargin = 2;
/// Nearer than this, the mosquito gives no side of the human to back away to.
constexpr float kBesideHuman = 0.01f;

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("player", &GameManager::player)
        .Field("rigBrain", &GameManager::rigBrain)
        .Field("globalVolume", &GameManager::globalVolume)
        .Field("speedCamEffect", &GameManager::speedCamEffect)
        .Field("normalCam", &GameManager::normalCam)
        .Field("topdownCam", &GameManager::topdownCam)
        .Field("actionCam", &GameManager::actionCam)
        .Field("combatCam", &GameManager::combatCam)
        .Field("deadCam", &GameManager::deadCam)
        .Field("watchCam", &GameManager::watchCam)
        .Field("freeLookRig", &GameManager::freeLookRig)
        .Field("listEnemies", &GameManager::listEnemies)
        .Field("cameraSwipeController", &GameManager::cameraSwipeController)
        .Field("normalRig", &GameManager::normalRig)
        .Field("fanRig", &GameManager::fanRig)
        .Field("pipeRig", &GameManager::pipeRig)
        .Field("idleHeight", &GameManager::idleHeight)
        .Method("DoneCut", &GameManager::DoneCut)
        .Method("AfterPipe", &GameManager::AfterPipe)
        .Method("DonePipe", &GameManager::DonePipe)
        .Method("CanMoveAgain", &GameManager::CanMoveAgain);
}

void GameManager::OnCreated() {
    TakeOver(instance, *this);
    const auto attach = [this](const Payload& suck) {
        AttachEnemy(true, std::any_cast<const DataSuck&>(suck).currentItem);
    };
    const auto beginCombat = [this] {
        player->waitingCombat = false;
        player->isInCombat = true;
        // The human's close-up, which shows it from where the mosquito was, is over.
        if (player->currentEnemy && !player->isDead) StepOutOfReach(*player->currentEnemy);
    };
    ManagerEvent::RegEvent(EventCMD::EVENT_ATTACH_NPC, {this, attach});
    ManagerEvent::RegEvent(EventCMD::EVENT_HIT, {this, &GameManager::HitWarning});
    ManagerEvent::RegEvent(EventCMD::TRIGGER_COMBAT, {this, beginCombat});
}

void GameManager::OnStarted() {
    freeLookRig->orbits[FreeLookRig::kTop].height = idleHeight;
}

// Only attaching depends on the blood: a full mosquito's request is silently dropped, while
// freeing goes through in either case.
void GameManager::AttachEnemy(bool at, const Ref<SceneObject>& target) {
    if (!at) {
        Detach();
    } else if (!player->isFullBlood) {
        Attach(target);
    }
}

void GameManager::Attach(const Ref<SceneObject>& spot) {
    player->AttachNPC(true);
    // The collider and the simulation go off before the move, so that physics neither pushes the
    // mosquito off the spot nor carries it on with its old speed.
    player->playerCollider->SetEnabled(false);
    player->rigidbody->isKinematic = true;
    player->rigidbody->velocity = {};
    if (player->currentEnemy) player->currentEnemy->Aim(false);
    tempTarget = spot;
    Hud().HideUI(true);
    player->Place(&*tempTarget, {});
    normalCam->SetActive(false);
    topdownCam->SetActive(true);
    Hud().ShowSuck(true, false);
}

void GameManager::Detach() {
    player->rigidbody->isKinematic = false;
    player->playerCollider->SetEnabled(true);
    player->Place(nullptr, player->prePos);
    player->AttachNPC(false);
    player->currentEnemy->Aim(false);
    normalCam->SetActive(true);
    topdownCam->SetActive(false);
    ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC);
    Hud().ShowSuck(false, false);
}

void GameManager::HitWarning() {
    if (player->isAttached) player->BeHit();
}

void GameManager::SetUpBeforeCombat() {
    if (player->isDead) return;
    player->waitingCombat = true;
    ComponentExtension::SetActive(Hud().btnAction, false);
    Hud().HideUI(true);
    Hud().HideSelectedUI(true);
    UIGamePlay::ins->UnActiveIndicator();
    SetCombatPosition();

    // Read after `SetCombatPosition` has turned the mosquito, so the camera lines up with the way
    // to the human.
    const float yaw = player->Object().Euler().y;
    freeLookRig->xAxis = yaw;
    cameraSwipeController->ApplyRotation(0, 0);
    cameraSwipeController->UpdateCameraRotation();
    cameraSwipeController->currentXAxis = cameraSwipeController->targetXAxis = yaw;
}

void GameManager::SetCombatPosition() {
    const Enemy& enemy = *player->currentEnemy;
    player->Object().SetPosition(player->prePos);
    // `Flat` drops the height difference, which keeps the mosquito level instead of pitching it
    // towards the human's origin.
    player->Object().LookAt(player->prePos + Flat(enemy.Object().Position() - player->prePos));
    player->arcLineRenderer->SetTarget(enemy.posHead);
}

/// A mosquito within the human's reach goes straight back from it at its height, as far as the
/// room lets it, and faces it.
void GameManager::StepOutOfReach(const Enemy& enemy) {
    SceneObject& mosquito = player->Object();
    const Vec3 from = mosquito.Position();
    const Vec3 human = enemy.Object().Position();
    // With a `rangeAttack` of 1.5 the reach is 3.5; a mosquito 3.5 or more away over the ground
    // stays where it is.
    const float reach = enemy.Npc().npcAction->rangeAttack + kFightStartMargin;
    Vec3 away = Flat(from - human);
    if (glm::length(away) >= reach) return;
    // Almost directly above the human the offset gives no usable direction, so the human's forward
    // stands in for it.
    away = glm::length(away) > kBesideHuman ? Normalized(away) : Flat(enemy.Object().Forward());
    // Measured from the human, not from the mosquito: with the human at x 0, the mosquito at x 1
    // and height 1.5, and a reach of 3.5, this is x 3.5 at height 1.5.
    const Vec3 wanted = Vec3(human.x, from.y, human.z) + away * reach;
    const float radius = player->playerCollider->WorldBounds().Size().x / 2;
    // An obstacle on the way can leave `start` short of `wanted`, so the facing below is worked
    // out from `start`.
    const Vec3 start = Physics::SlideSphere(from, wanted, radius, SolidLayers());
    mosquito.SetPosition(start);
    mosquito.LookAt(start + Flat(human - start));
}

LayerMask GameManager::SolidLayers() const {
    return {rigBrain->shellLayers.bits | rigBrain->obstacleLayers.bits};
}

void GameManager::ChangeCamAction(bool inAction) {
    ShowOnly(inAction ? actionCam : normalCam);
}

void GameManager::ChangeCamCombat(bool inCombat, bool win) {
    // `win` matters only on leaving the fight: a lost one passes null, which turns off all four
    // cameras that `ShowOnly` handles.
    ShowOnly(inCombat ? combatCam : win ? normalCam : nullptr);
}

void GameManager::ShowCamDead() {
    // The mosquito has just been moved to where it falls, which a blend would show from afar.
    rigBrain->CutToNext();
    ShowOnly(nullptr);
    // `ShowOnly` does not handle `deadCam`, so it is switched on by itself, and a later `ShowOnly`
    // leaves it on.
    deadCam->SetActive(true);
}

void GameManager::ShowOnly(const Ref<SceneObject>& camera) {
    for (const auto& each : {normalCam, topdownCam, actionCam, combatCam}) {
        each->SetActive(each == camera);
    }
}

void GameManager::EnableSpeedCam(bool enable) {
    speedCamEffect->SetActive(enable);
}

void GameManager::AimEffect(bool aim) {
    if (globalVolume) globalVolume->saturation = aim ? kAimSaturation : 0;
}

// Hiding does not clear `isDoingCinematic`; `CanMoveAgain` does, so a chain can hold the mosquito
// for longer than its camera runs. Without a rig the flag and the stop still apply.
void GameManager::ShowCinematic(const Ref<SceneObject>& rig, bool show) {
    if (show) {
        player->isDoingCinematic = true;
        player->StopMoving();
    }
    if (!rig) return;
    normalRig->SetActive(!show);
    rig->SetActive(show);
}

void GameManager::AfterCut() {
    // Without a fan rig nothing happens at all, so the HUD is not hidden with no later call to
    // bring it back.
    if (!fanRig) return;
    Hud().HideUI(true);
    ShowCinematic(fanRig, true);
    CallLater("DoneCut", kCinematicSeconds);
}

void GameManager::DoneCut() {
    ShowCinematic(fanRig, false);
    CanMoveAgain();
}

// The controls come back 4.5 seconds after this call: 0.5 before the camera, 3 on it and 1 after
// it. The mosquito is held only from `AfterPipe` on. A missing `pipeRig` drops the camera change
// but not the timing.
void GameManager::DelayPipe() {
    Hud().HideUI(true);
    CallLater("AfterPipe", kBeforePipeSeconds);
}

void GameManager::AfterPipe() {
    Hud().HideUI(true);
    Hud().HideSelectedUI(true);
    ShowCinematic(pipeRig, true);
    CallLater("DonePipe", kCinematicSeconds);
}

void GameManager::DonePipe() {
    Hud().HideSelectedUI(false);
    ShowCinematic(pipeRig, false);
    CallLater("CanMoveAgain", kAfterPipeSeconds);
}

void GameManager::CanMoveAgain() {
    Hud().HideUI(false);
    player->isDoingCinematic = false;
}
