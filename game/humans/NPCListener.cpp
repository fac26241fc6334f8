/*
 * Registers its one handler by name and hands the attack event straight on to `npcAction`, which
 * must be set.
 */
#include "game/humans/NPCListener.h"
#include "game/humans/NPCAction.h"

using namespace Engine;

namespace Pirra {

void NPCListener::Describe(TypeBuilder<NPCListener>& type) {
    type.Field("npcAction", &NPCListener::npcAction)
        .Method("OnAttackEvent", &NPCListener::OnAttackEvent);
}

void NPCListener::OnAttackEvent() {
    npcAction->OnStartAttack();
}

}  // namespace Pirra
