#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class FreeLookRig;
class RigBrain;
class Volume;
}  // namespace Engine

class CameraSwipeController;
class Enemy;
class PlayerControl;

/// The director of a scene's mosquito and cameras.
class GameManager : public Engine::Component {
public:
    static inline Ref<GameManager> instance;
    static void Describe(Engine::TypeBuilder<GameManager>& type);

    /// Fixes the mosquito to a suck spot, or frees it. A full mosquito cannot attach.
    void AttachEnemy(bool at, const Ref<SceneObject>& target = nullptr);
    /// Takes the controls away and faces the mosquito to its human, unless it is dead.
    void SetUpBeforeCombat();
    void SetCombatPosition();

    void ChangeCamAction(bool inAction);
    void ChangeCamCombat(bool inCombat, bool win);
    void ShowCamDead();
    void EnableSpeedCam(bool enable);
    /// Drains the colours while aiming.
    void AimEffect(bool aim);

    /// Shows the fan stopping.
    void AfterCut();
    /// Shows the surveillance camera shorting out.
    void DelayPipe();

    Ref<PlayerControl> player;
    Ref<Engine::RigBrain> rigBrain;
    Ref<Engine::Volume> globalVolume;
    Ref<SceneObject> speedCamEffect;
    Ref<SceneObject> normalCam;
    Ref<SceneObject> topdownCam;
    Ref<SceneObject> actionCam;
    Ref<SceneObject> combatCam;
    Ref<SceneObject> deadCam;
    Ref<SceneObject> watchCam;
    Ref<Engine::FreeLookRig> freeLookRig;
    std::vector<Ref<Enemy>> listEnemies;
    Ref<CameraSwipeController> cameraSwipeController;
    Ref<SceneObject> normalRig;
    /// These two are optional.
    Ref<SceneObject> fanRig;
    Ref<SceneObject> pipeRig;
    float idleHeight = -0.33f;
    /// Whether the stick is in use, for the start and stop postures.
    bool isFlying = false;
    Ref<SceneObject> tempTarget;

    /// What a move of the mosquito that heeds no collider of its own, as a tween, must stop short
    /// of: the room and everything in it that the camera keeps out of.
    Engine::LayerMask SolidLayers() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Attach(const Ref<SceneObject>& spot);
    void Detach();
    void HitWarning();
    void ShowOnly(const Ref<SceneObject>& camera);
    void StepOutOfReach(const Enemy& enemy);
    void ShowCinematic(const Ref<SceneObject>& rig, bool show);
    void DoneCut();
    void AfterPipe();
    void DonePipe();
    void CanMoveAgain();
};

/// The scene's mosquito.
inline PlayerControl& Player() {
    return *GameManager::instance->player;
}
