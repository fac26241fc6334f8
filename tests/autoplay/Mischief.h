#pragma once

#include <array>

#include "engine/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Autoplay {

/// What a careless or hostile player does to the game, with three fingers of its own.
class Mischief {
public:
    Mischief(Engine::Application& app, Engine::RandomSource& random) : app_(app), random_(random) {}

    /// One frame, in which something new happens so many times a second on average.
    void Act(float perSecond);

private:
    struct Finger {
        Vec2 position;
        Vec2 velocity;
        /// Below 0 while it is off the screen.
        float secondsLeft = -1;
    };

    void Misbehave();
    void Press(const Vec2& point, float seconds, const Vec2& velocity = {});
    Vec2 AnyPoint();
    Vec2 AnyButton();
    void Resize();

    Engine::Application& app_;
    Engine::RandomSource& random_;
    std::array<Finger, 3> fingers_;
};

}  // namespace Autoplay
