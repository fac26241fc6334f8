#include "game/GameTypes.h"

#include "toolkit/ToolkitTypes.h"

namespace Velt {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    Utilities::RegisterTypes(types);
}

}  // namespace Velt
