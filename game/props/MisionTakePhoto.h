#pragma once

#include "game/props/ItemInteract.h"

namespace Velt {

/// The spot from which the photo view opens.
class MisionTakePhoto : public ItemInteract {};

}  // namespace Velt
