/*
 * Asks UIBase for three markers when the room starts. UIBase sets Instantiate in its OnCreated, so
 * it has to be created before this OnStarted runs.
 */
#include "game/base/BaseRoomManager.h"

#include "game/base/UIBase.h"

using namespace Engine;

namespace Velt {

void BaseRoomManager::Describe(TypeBuilder<BaseRoomManager>& type) {
    type.Field("boardMision", &BaseRoomManager::boardMision)
        .Field("SlotMachine", &BaseRoomManager::SlotMachine)
        .Field("AgentUpgrade", &BaseRoomManager::AgentUpgrade);
}

void BaseRoomManager::OnStarted() {
    UIBase& screen = *UIBase::Instantiate;
    screen.GetIndicator(boardMision->Object(), 0);
    screen.GetIndicator(AgentUpgrade->Object(), 1);
    screen.GetIndicator(SlotMachine->Object(), 2);
}

}  // namespace Velt
