#pragma once

#include "engine/animation/Animated.h"

namespace Engine {

/// Plays single clips by name, and nothing until it is asked to.
class ClipPlayer : public Animated {
public:
    /// Starts a clip from its beginning and stops all others.
    void Play(std::string_view clip);
};

}  // namespace Engine
