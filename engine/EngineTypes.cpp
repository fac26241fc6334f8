#include "engine/EngineTypes.h"

namespace Engine {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
    // Drawing.

    // Animation and sound.

    // Interface.

    // Physics, navigation, camera rigs and behaviour.
}

}  // namespace Engine
