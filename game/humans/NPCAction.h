#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

class NPCBase;

namespace Velt {

class AttackSpray;
class CheckMosquitoInRange;

struct ConfigNPC {
    static void Describe(Engine::TypeBuilder<ConfigNPC>& type);

    float speedMove = 0;
};

/// A step of a routine, with its place looked up.
struct Action_Npc_Definite {
    int id = 0;
    Ref<SceneObject> pos;
    std::string nameAnim;
    float time = 0;
    /// The heading to turn to; at 0 there is no turn.
    float rotation = 0;
    /// The stay of a step that has no time.
    float timeAnim = 2;
};

/// What a human does: its routine in the room, and its attacks in a fight.
class NPCAction : public Engine::Component {
public:
    /// An idle human stays where it is and never fights.
    enum class NPC_Type { Idle, Male, Female };
    /// The places in `listItem`.
    enum Item { kNoItem = -1, kSwatter, kSprayCan };
    static constexpr float kFadeSeconds = 0.25f;

    static void Describe(Engine::TypeBuilder<NPCAction>& type);

    Engine::NavAgent& NavM() const { return *agent; }
    AttackSpray& atS() const { return *attackSpray; }
    /// Does nothing when that state was the last one asked for.
    void PlayAnimOnce(std::string_view name, float seconds = kFadeSeconds);
    bool CheckAnim(std::string_view name) const;

    // The routine (NPCActionRoutine.cpp).

    void Init();
    void StartActions();
    void PauseActions();
    /// The step that was interrupted begins again.
    void ResumeActions();

    // The fight (NPCActionCombat.cpp).

    bool isInCombat() const;
    bool PlayerIsDead() const;
    bool EnemyInRangeAttack() const;
    bool isMoveToPointCloseToPlayer() const;
    bool isTargetInNavmesh() const;

    void Idle();
    void MoveToEnemy();
    void MoveToPointCloseToPlayer();
    void ChaseEnemy(const Vec3& point);
    void FaceMosquito();
    /// Faces the mosquito and, unless it attacked a moment ago, winds up.
    void StartAttack();
    /// Lets the spray out.
    void OnStartAttack();
    /// Drops a wind-up, a swat or a spray that is under way; the cooldown runs on.
    void CancelAttack();
    void ShowItem(int index);

    NPC_Type type = NPC_Type::Idle;
    std::vector<Action_Npc_Definite> listActionNpcDefinite;
    /// Layer 0 has the body and layer 1 the face.
    Ref<Engine::Animator> animator;
    float rangeAttack = 4;
    size_t currentActionIndex = 0;
    std::string currentAnim;
    /// Seconds between attacks, and the length of a spray.
    float speedAttack = 4.5f;
    Ref<CheckMosquitoInRange> checkTop;
    Ref<CheckMosquitoInRange> checkBot;
    Ref<AttackSpray> attackSpray;
    std::vector<Ref<SceneObject>> listItem;
    bool canAttack = true;
    ConfigNPC config;
    /// The state of an idle human.
    std::string animDefault;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    Routine Loop();
    Routine WalkTo(Vec3 point);
    Routine TurnTo(float heading);

    Vec3 ToMosquito() const;
    void Attack();
    void Strike();
    void Swat(std::string_view state, const char* checkKey, const Ref<CheckMosquitoInRange>& zone);
    void Spray();
    static void CheckHitMosquito(const CheckMosquitoInRange& zone);

    Ref<Engine::NavAgent> agent;
    Ref<NPCBase> npcBase;
    RoutineHandle actionRoutine;
    float timeCurrent = 0;
};

constexpr auto EnumNames(NPCAction::NPC_Type) {
    return std::array{"Idle", "Male", "Female"};
}

}  // namespace Velt
