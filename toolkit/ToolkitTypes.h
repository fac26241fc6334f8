#pragma once

#include "engine/scene/TypeRegistry.h"

namespace Utilities {

/// Makes the components of the toolkit, and of the layers below it, known to scene files.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Utilities
