#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Velt {

/// Makes the components of the game, and of the layers below it, known to scene files.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Velt
