#pragma once

#include "game/props/ItemInteract.h"

namespace Pirra {

/// The prop that the pipe puzzle hacks.
class Computer : public ItemInteract {
public:
    void Done(const Payload& payload = {}) override;
};

}  // namespace Pirra
