#pragma once

#include "game/props/ItemInteract.h"

namespace Velt {

/// Opens the level board.
class BoardMision : public ItemInteract {
public:
    void Do(const Payload& payload = {}) override;
};

/// Opens the shop.
class UpgradeAgent : public ItemInteract {
public:
    void Do(const Payload& payload = {}) override;
};

/// Opens the slot machine's popup.
class SlotMachine : public ItemInteract {
public:
    void Do(const Payload& payload = {}) override;
};

}  // namespace Velt
