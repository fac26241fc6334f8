#pragma once

#include "game/base/BaseProps.h"

namespace Velt {

/// Puts a marker on each prop of the base room.
class BaseRoomManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseRoomManager>& type);

    Ref<BoardMision> boardMision;
    Ref<Velt::SlotMachine> SlotMachine;
    Ref<UpgradeAgent> AgentUpgrade;

private:
    void OnStarted() override;
};

}  // namespace Velt
