#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "framework/timers/ManagerTimer.h"

namespace Velt {
class NPCAction;
class PosSuck;
}  // namespace Velt

class Enemy;

enum class STATE_NPC { MOVE, COMBAT, IDLE, DO_NOTHING, DIE };

/// A human's state and health, and how it answers the mosquito.
class NPCBase : public Engine::Component {
public:
    static constexpr const char* AUTO_COMBAT_TIMER_KEY = "delayCombat";
    static void Describe(Engine::TypeBuilder<NPCBase>& type);

    /// Takes its health from the level's row and starts its routine.
    Task<> Init();
    bool isActive() const { return hpCurrent > 0 && !IsDead(); }
    bool IsDead() const { return stateNPC == STATE_NPC::DIE; }
    /// Whether it is alive and of a kind that turns on the mosquito.
    bool FightsBack() const;

    void OnStateIddle();
    void OnStateMove();
    void OnStateCombat();
    void Angry();
    void ShowAllUiPosSuck(bool show);

    void PlayeAnim(std::string_view name, float time);
    void RotateNPC(const Vec3& point);
    void StartWalkSound();
    void StopWalkSound();

    /// Ends the behaviour tree's running task.
    Engine::Action ActionDone;
    float walkSoundInterval = 0.5f;
    bool isWalking = false;
    std::vector<Ref<Velt::PosSuck>> posSucks;
    Ref<Velt::PosSuck> posSuckCurrent;
    STATE_NPC stateNPC = STATE_NPC::MOVE;
    /// Its attacks run on these timers too, so that its death ends them.
    ManagerTimer managerTimer;
    Ref<Enemy> enemy;
    Ref<SceneObject> effectHit;
    Ref<SceneObject> effectAngry;
    Ref<Velt::NPCAction> npcAction;
    /// A camera that shows the human.
    Ref<SceneObject> cam;
    float hpCurrent = 0;
    float hpMax = 50;

private:
    void OnCreated() override;
    void OnStarted() override;
    void InRange(const Payload& payload);
    void OfferSpot(const Ref<Velt::PosSuck>& offered);
    void WarnOfCombat();
    void TurnOnMosquito();
    void AttachNPC(const Payload& payload);
    void DetachNPC();
    void OnCombat(const Payload& inCombat);
    void ChangeSpeed();
    void Stun(const Payload& thrownItem);
    void Die();
    /// Turns him, about where he stands, to where he has room to fall on his back: lying in the
    /// furniture, he would have to be bitten through it.
    void TurnToRoomToFall();
    void ShowFall(bool show);
    Routine Footsteps();

    Ref<Engine::Collider> collider;
    RoutineHandle walkSoundRoutine;
};
