#include "toolkit/ToolkitTypes.h"

#include "framework/FrameworkTypes.h"

namespace Utilities {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    Kavo::RegisterTypes(types);
}

}  // namespace Utilities
