#pragma once

#include "engine/scene/Component.h"

namespace Velt {

/// Marks a draining light. The mosquito does the draining, by the trigger's tag.
class DrainBlood : public Engine::Component {};

}  // namespace Velt
