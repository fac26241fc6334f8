#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// A placeholder that scenes may hold. It does nothing.
class JSListener : public Engine::Component {};

}  // namespace Kavo
