#pragma once

#include "engine/animation/Animated.h"

namespace Engine {

/// A figure of the interface whose jointed pictures are moved by named states. It runs on
/// unscaled time unless told otherwise.
class CutoutCharacter : public Animated {
public:
    CutoutCharacter() { unscaledTime = true; }
    static void Describe(TypeBuilder<CutoutCharacter>& type);

    /// Loops from each activation on until something else is played; may be empty.
    std::string defaultState;

    /// Starts a state from its beginning and drops the queue. An empty name clears.
    void Play(std::string_view state, bool loop);
    /// Plays a state once all before it have come to their end; at once when nothing plays.
    void Queue(std::string_view state, bool loop);
    /// Stops, drops the queue and returns to the pose at rest.
    void Clear();

private:
    void OnActivated() override;
};

}  // namespace Engine
