#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/input/ActionMap.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/timers/ManagerTimer.h"
#include "game/player/Outfit.h"

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
class Renderer;
class RigidBody;
class Shader;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Velt {
class Weapon;
}  // namespace Velt

class ArcLineRenderer;
class BoosterControl;
class Enemy;
class EnemyDetection;
class ItemInteract;

/// The mosquito.
class PlayerControl : public Engine::Component, public Engine::ContactListener {
public:
    /// What one suck gives, and the least that a container takes.
    static constexpr int kLoad = 100;

    static void Describe(Engine::TypeBuilder<PlayerControl>& type);

    // Flight (PlayerControlFlight.cpp).

    /// One physics step at full speed in a direction of the stick, as the camera sees it.
    void Move(float x, float y);
    void StopMoving();
    /// These two only change the posture: the height follows the camera.
    void MoveUp();
    void MoveDown();
    void StayIdle();
    void ApplyDragAfterDash();
    void SpeedUp(bool speedingUp) { isSpeedingUp = speedingUp; }
    void UpgradeSpeed();
    void ChangeAnim(std::string_view name);
    void NormalPosture();
    void LookToEnemy(const SceneObject& target);
    void StraightUp();
    /// Puts it under a parent, or at the top for null, unturned and at its own size.
    void Place(SceneObject* parent, const Vec3& localPosition);

    // Health and the fight (PlayerControlCombat.cpp).

    /// Whether a fight may start.
    bool CanBeChallenged() const { return !isDead && !waitingCombat && !isInCombat; }
    /// It dies of the last.
    void LoseHeart();
    void Die();
    void ShowPopupLose();
    void Revive();
    /// The sting.
    void ParrySuccess();
    /// The fall after a lost round.
    void BeHit();
    void BackToNormalAfterParry();

    // Boosters and looks (PlayerControlGear.cpp).

    void Invisible(bool active, float time);
    void UseNormalShader() { Invisible(false, 0); }
    /// Only the look: `isHavingShield` is what protects.
    void UseShield(bool use, float duration);
    void StopShield() { UseShield(false, 0); }
    /// Replaces the carried weapon; with an unknown id it carries none.
    void UseWeapon(int weaponID);
    void UpdateBooster();
    /// Shows the saved skin and upgrades.
    void ChangeAppearance();
    void UpdateBelly();

    // Sucking and the props' actions (PlayerControlActions.cpp).

    void AttachNPC(bool at);
    /// The posture and sound of sucking; nothing unless it is attached.
    void SuckBlood(bool suck, bool full);
    void ReleaseBlood();
    void PlaceRecorder();
    /// Dashes to a point, does something there and dashes back.
    void RescueCinematic(const Vec3& position, Engine::Action act);
    void Rescue(const Vec3& position, Engine::Action callback) {
        RescueCinematic(position, std::move(callback));
    }
    /// The blood shown during a release. A fall counts towards the mission to fill.
    int N() const { return n_; }
    void SetN(int value);

    /// Whether a surveillance camera sees it (PlayerControlZones.cpp).
    bool IsWatched() const;
    /// Offers again the prop that the mosquito is still at once what it opened has closed: it has
    /// not left the prop's trigger, so nothing else would.
    void OfferPropAgain();

    bool inLobby = false;
    Ref<Engine::RigidBody> rigidbody;
    Ref<Engine::Collider> playerCollider;
    Ref<Engine::Animator> animator;
    Ref<SceneObject> mosquitoVisual;
    /// Forward is from the camera to what it looks at.
    Ref<SceneObject> cameraTransform;
    Ref<SceneObject> lookTarget;
    Ref<BoosterControl> boosterControl;
    Ref<ArcLineRenderer> arcLineRenderer;
    Ref<EnemyDetection> enemyDetection;
    Outfit outfit;
    /// The meshes that invisibility makes see-through.
    std::vector<Ref<Engine::Renderer>> listMosquitoMesh;
    /// By skin.
    std::vector<Ref<Engine::SkinnedMeshRenderer>> listBelly;
    Ref<SceneObject> shieldContainer;
    Ref<Engine::ParticleSystem> shieldParticle;
    Ref<Engine::ParticleSystem> useWeaponParticle;
    std::vector<Ref<Velt::Weapon>> listWeaponTemplate;
    Ref<SceneObject> missilePos;
    /// The trail of its dashes.
    Ref<Engine::ParticleSystem> dangerEffect;
    Ref<Engine::ParticleSystem> hitEffect;
    Ref<Engine::ParticleSystem> smokeEffect;
    Ref<SceneObject> deadStartPos;
    Ref<SceneObject> deadTargetPos;
    Ref<SceneObject> wiretap;
    float releaseTime = 4;

    float speed = 2;
    Vec2 moveVector;
    bool isFlying = false;
    bool inHorizontalMove = false;
    bool inBackMove = false;
    bool isSpeedingUp = false;
    bool isOnSurface = false;

    int currentHealth = 4;
    int currentBlood = 0;
    int shieldPower = 1;
    int stealthPower = 1;
    int speedPower = 1;
    bool isFullBlood = false;
    bool isDead = false;
    bool inStunState = false;
    bool isDoingCinematic = false;
    bool isAttached = false;
    /// Within reach of any prop, or releasing blood.
    bool isAtContainer = false;
    bool waitingCombat = false;
    bool isInCombat = false;
    bool isAttacking = false;
    bool isHavingShield = false;
    bool isInvisible = false;
    Ref<Enemy> currentEnemy;
    Ref<ItemInteract> currentItem;
    Ref<Velt::Weapon> currentWeapon;
    /// Where it returns to after sucking or a release, and where a fight begins.
    Vec3 prePos;

private:
    void OnCreated() override;
    void OnActivated() override { playerInput.SetEnabled(true); }
    void OnStarted() override;
    void OnPhysicsStep() override;
    void FaceTheView();
    Routine Climb(const char* start, const char* loop);
    /// The belly of the skin that it wears.
    Engine::SkinnedMeshRenderer& Belly() const;

    void Sting();
    void BeginDash();
    /// With the layer of what it dashes at, as the human whose head it stings, it goes over the
    /// furniture in its way; a rescue's dash into a cage goes straight.
    void Dash(const Vec3& target, Engine::Action arrive, std::optional<int> ownLayer = {});
    /// The places that a tween passes through to its end, straight, over or past what stands
    /// between the two places other than what is on the `ignored` layers; none when there is no
    /// such way.
    std::optional<std::vector<Vec3>> WayPast(const Vec3& from, const Vec3& to,
                                             Engine::LayerMask ignored) const;
    /// How far towards the place a sphere of the mosquito's goes before it meets what stands in
    /// the way, as a collider or a piece of furniture as drawn.
    Vec3 ShortOf(const Vec3& from, const Vec3& to, Engine::LayerMask ignored) const;
    void EndDash();
    Vec3 Behind(float distance) const;
    void Fall();

    Routine SuckPosture(const char* state);
    Engine::Tween GoTo(const ItemInteract& prop, const Vec3& localEuler);
    Routine Release();
    void EndRelease(int amount);
    Routine Recorder(Ref<ItemInteract> prop);
    void FinishRescue();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void EnterProp(ItemInteract& prop);
    Routine Drain();

    Engine::ActionMap playerInput{"movement", {{"input", Engine::Control::GamepadLeftStick}}};
    Asset<Engine::Shader> originalShader;
    Asset<Engine::Shader> invisibleShader;
    Quat rotBeforeDie;
    double tInCCTVZone = 0;
    ManagerTimer delayCombatTimer;
    int n_ = 0;
    double lastWatched_ = -1;
    Engine::Tween dash_;
    Vec3 dashStart_;
    Engine::Action rescue_;
    RoutineHandle climbing_;
    RoutineHandle suckPosture_;
    RoutineHandle releasing_;
    RoutineHandle draining_;
};
