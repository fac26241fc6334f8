#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts the picture and the presses of all below it to the upright box round its rectangle.
class Mask final : public Component {};

}  // namespace Engine
