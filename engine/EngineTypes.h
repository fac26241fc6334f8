#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Engine {

/// Makes the engine's components and object keys known to scene files.
void RegisterTypes(TypeRegistry& types);

}  // namespace Engine
