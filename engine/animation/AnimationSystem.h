#pragma once

#include <vector>

namespace Engine {

class Animated;

/// Moves every live animated component on, once a frame: `Service<AnimationSystem>()`.
class AnimationSystem {
public:
    void Add(Animated& animated) { live_.push_back(&animated); }
    void Remove(Animated& animated);
    void Tick();

private:
    /// One that leaves puts a null in its place, so that a walk in progress stays good.
    std::vector<Animated*> live_;
};

}  // namespace Engine
