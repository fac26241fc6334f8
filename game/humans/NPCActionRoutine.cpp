/*
 * Builds a human's routine from the tables and repeats it: walk to a place, turn, play an
 * animation, stay. Init looks up the rows and starts Loop. PauseActions stops that coroutine and
 * ResumeActions starts a fresh one, while currentActionIndex carries the progress from one to the
 * next.
 */
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/data/DataUseInGame.h"
#include "game/humans/DataBuild.h"
#include "game/humans/NPCAction.h"
#include "game/level/MapManager.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kTurnSeconds = 0.4f;

/// Throws for a number that the table does not have.
template <class Row>
const Row& RowNumber(const std::vector<Row>& rows, int number) {
    // Number 1 is index 0. Number 0 wraps round to the largest size_t, which at() rejects.
    return rows.at(static_cast<size_t>(number) - 1);
}

}  // namespace

void NPCAction::Init() {
    DataUseInGame::LoadData();
    if (agent) agent->speed = config.speedMove;
    timeCurrent = 0;
    // An idle human needs no table rows; its list stays empty and no loop starts.
    if (type == NPC_Type::Idle) return;

    const auto& routine = RowNumber(DataBuild::listNPCActionDefinite(), Saved().currentLevel);
    for (const int number : routine.idAction) {
        const ActionDifinite& step = RowNumber(DataBuild::listActionDifinite(), number);
        const Ref<SceneObject>& place = RowNumber(MapManager::ins->targetPosMove, step.idPos);
        // A null place gives heading 0, so Loop neither walks nor turns for that step.
        listActionNpcDefinite.push_back(
            {step.idAction, place, step.nameAnim, step.time, place ? place->Euler().y : 0});
    }
    StartActions();
}

void NPCAction::StartActions() {
    // Stopped first, so that two loops do not drive the same agent.
    actionRoutine.Stop();
    actionRoutine = Start(Loop());
}

void NPCAction::PauseActions() {
    if (agent) agent->isStopped = true;
    if (type != NPC_Type::Idle) actionRoutine.Stop();
    if (CheckAnim("Walk") || CheckAnim("Take_book") || CheckAnim("Idle_1")) PlayAnimOnce("Idle");
}

void NPCAction::ResumeActions() {
    if (agent) {
        agent->isStopped = false;
        agent->speed = config.speedMove;
    }
    if (actionRoutine) StartActions();
}

Routine NPCAction::Loop() {
    while (!listActionNpcDefinite.empty()) {
        // A copy, so the step does not depend on the list while the coroutine is suspended.
        const Action_Npc_Definite step = listActionNpcDefinite.at(currentActionIndex);
        if (agent && step.pos) co_await WalkTo(step.pos->Position());
        if (step.rotation != 0) co_await TurnTo(step.rotation);
        if (!step.nameAnim.empty()) PlayAnimOnce(step.nameAnim);
        co_await Seconds{step.time > 0 ? step.time : step.timeAnim};
        // Moves on only after the stay, so an interrupted step is repeated. With 3 steps, index 2
        // goes back to 0.
        currentActionIndex = (currentActionIndex + 1) % listActionNpcDefinite.size();
    }
}

Routine NPCAction::WalkTo(Vec3 point) {
    agent->SetDestination(point);
    // A path still being worked out keeps the loop going, so its distance cannot end the walk
    // early.
    while (agent->PathPending() || agent->RemainingDistance() > agent->stoppingDistance) {
        PlayAnimOnce("Walk");
        co_await NextFrame();
    }
}

Routine NPCAction::TurnTo(float heading) {
    const Quat start = Object().Rotation();
    for (float elapsed = 0; elapsed <= kTurnSeconds; elapsed += Time::Delta()) {
        Object().SetRotation(Slerp(start, FromEuler({0, heading, 0}), elapsed / kTurnSeconds));
        co_await NextFrame();
    }
}

}  // namespace Velt
