/*
 * Sets the mosquito up: it names its fields and some methods for the engine, subscribes to events
 * and brings in the starting state. The handlers tie it to speed upgrades, the end of combat and
 * changes of the game's speed. The start takes the saved speed, then settles boosters, posture and
 * looks; UpgradeSpeed serves both the start and the upgrade event.
 */
#include "game/player/PlayerControl.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/events/ManagerEvent.h"
#include "game/combat/ArcLineRenderer.h"
#include "game/combat/Weapon.h"
#include "game/data/DataUseInGame.h"
#include "game/level/StatGame.h"
#include "game/player/BoosterControl.h"
#include "game/player/EnemyDetection.h"

using namespace Engine;
using namespace Velt;

// The names are strings of their own, so renaming a member leaves its name here as it was. State
// such as `currentHealth` is not described.
void PlayerControl::Describe(TypeBuilder<PlayerControl>& type) {
    type.Field("inLobby", &PlayerControl::inLobby)
        .Field("rigidbody", &PlayerControl::rigidbody)
        .Field("playerCollider", &PlayerControl::playerCollider)
        .Field("animator", &PlayerControl::animator)
        .Field("mosquitoVisual", &PlayerControl::mosquitoVisual)
        .Field("cameraTransform", &PlayerControl::cameraTransform)
        .Field("lookTarget", &PlayerControl::lookTarget)
        .Field("boosterControl", &PlayerControl::boosterControl)
        .Field("arcLineRenderer", &PlayerControl::arcLineRenderer)
        .Field("enemyDetection", &PlayerControl::enemyDetection)
        .Field("outfit", &PlayerControl::outfit)
        .Field("listMosquitoMesh", &PlayerControl::listMosquitoMesh)
        .Field("listBelly", &PlayerControl::listBelly)
        .Field("shieldContainer", &PlayerControl::shieldContainer)
        .Field("shieldParticle", &PlayerControl::shieldParticle)
        .Field("useWeaponParticle", &PlayerControl::useWeaponParticle)
        .Field("listWeaponTemplate", &PlayerControl::listWeaponTemplate)
        .Field("missilePos", &PlayerControl::missilePos)
        .Field("dangerEffect", &PlayerControl::dangerEffect)
        .Field("hitEffect", &PlayerControl::hitEffect)
        .Field("smokeEffect", &PlayerControl::smokeEffect)
        .Field("deadStartPos", &PlayerControl::deadStartPos)
        .Field("deadTargetPos", &PlayerControl::deadTargetPos)
        .Field("wiretap", &PlayerControl::wiretap)
        .Field("releaseTime", &PlayerControl::releaseTime)
        .Field("speed", &PlayerControl::speed)
        .Field("isOnSurface", &PlayerControl::isOnSurface)
        .Method("NormalPosture", &PlayerControl::NormalPosture)
        .Method("BeHit", &PlayerControl::BeHit)
        .Method("BackToNormalAfterParry", &PlayerControl::BackToNormalAfterParry);
}

void PlayerControl::OnCreated() {
    // EnemyDetection skips its scan while CanBeChallenged is false, so clearing this flag lets
    // humans be found again, unless the mosquito is dead or waiting for a fight.
    const auto leaveCombat = [this] {
        isInCombat = false;
        arcLineRenderer->HideLine();
    };
    // Reads the time scale when the event comes, not when the handler is registered.
    const auto changeSpeed = [this] { animator->SetFloat("speed", StatGame::TIME_SCALE); };
    ManagerEvent::RegEvent(EventCMD::UPGRADE_SPEED, {this, &PlayerControl::UpgradeSpeed});
    ManagerEvent::RegEvent(EventCMD::EXIT_COMBAT, {this, leaveCombat});
    ManagerEvent::RegEvent(EventCMD::CHANGE_SPEED_GAME, {this, changeSpeed});
}

void PlayerControl::OnStarted() {
    // Read before the calls below that deal with boosters and looks, so it holds the shader that
    // the belly starts with.
    originalShader = Belly().GetMaterial().shader;
    invisibleShader = Shader::Find("Ghost");
    // The base that a speed boost multiplies; EndRelease goes back to the same saved value, times
    // SpeedFactor.
    speed = Saved().currentSpeed;
    UpgradeSpeed();
    UpdateBooster();
    StayIdle();
    ChangeAppearance();
}
