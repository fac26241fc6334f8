/*
 * Maps a behaviour tree action onto NPCAction and ends the task when the human reports through
 * ActionDone.
 */
#include "game/humans/EnemyAI.h"

#include "game/humans/NPCAction.h"
#include "game/humans/NPCBase.h"

namespace Kavo {

void EnemyAI::DoActionE(Tasks::EnemyAction next, Tasks::EnemyTask& task) {
    if (!NPC) NPC = Object().Require<NPCBase>();
    unitTask = task;
    // Must be set before the switch, because the quick actions reach the ActionDone call below at
    // once.
    NPC->ActionDone = {this, &EnemyAI::EndTask};
    action = next;

    using enum Tasks::EnemyAction;
    switch (action) {
        case Idle: NPC->npcAction->Idle(); break;
        case MoveToTarget: NPC->npcAction->MoveToEnemy(); break;
        case MoveToClosetPlayer: NPC->npcAction->MoveToPointCloseToPlayer(); break;
        // An attack reports later, from the timers of its swat or spray.
        case StartAttack: return NPC->npcAction->StartAttack();
        default: return;
    }
    NPC->ActionDone();
}

void EnemyAI::EndTask() {
    if (unitTask) unitTask->Stop();
}

}  // namespace Kavo
