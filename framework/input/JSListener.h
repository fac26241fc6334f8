#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Holds the place of a receiver of messages from a surrounding web page.
class JSListener : public Engine::Component {};

}  // namespace Kavo
