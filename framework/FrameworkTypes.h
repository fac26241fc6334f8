#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Kavo {

/// Makes the components of the framework, and of the layers below it, known to scene files.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Kavo
