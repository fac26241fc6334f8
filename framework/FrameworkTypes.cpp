#include "framework/FrameworkTypes.h"

namespace Kavo {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Kavo
