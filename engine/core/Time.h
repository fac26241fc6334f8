#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Service.h"

namespace Engine {

using WallTime = std::chrono::system_clock::time_point;

/// The application's one clock. The frame loop drives it; everything else reads it through `Time`.
struct Clock {
    /// Where wall and boot time start when they follow the frames instead of the machine.
    struct Simulated {
        WallTime wall;
        std::chrono::milliseconds boot{};
    };

    /// Begins a frame that comes `seconds` after the last.
    void Advance(float seconds);
    /// Takes one physics step out of the time gathered; false when too little is left.
    bool TakeStep();

    std::optional<Simulated> simulated;
    std::int64_t frame = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;
    bool inStep = false;
};

namespace Time {

inline constexpr float kFixedStep = 1.0f / 60;
/// A longer frame slows the game down instead of making it jump, which also bounds the steps.
inline constexpr float kLongestFrame = 0.1f;

/// Scaled seconds since the last frame; inside a physics step, the fixed step.
inline float Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inStep ? kFixedStep : clock.delta;
}
inline float UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}
/// Scaled seconds since the application started.
inline double Now() {
    return Service<Clock>().now;
}
/// Real seconds since the application started, as of this frame.
inline double UnscaledNow() {
    return Service<Clock>().unscaledNow;
}
inline std::int64_t Frame() {
    return Service<Clock>().frame;
}
inline float Scale() {
    return Service<Clock>().scale;
}
/// Takes effect from the next frame. At 0, scaled waits, tweens and physics stand still.
void SetScale(float scale);
/// How far this frame lies between the last physics step and the next, from 0 to 1.
float StepFraction();
/// Whether a clock has come to a moment, allowing for the rounding of summed frame times.
inline bool Reached(double now, double moment) {
    return now + 1e-6 >= moment;
}

WallTime Wall();
/// Time since the machine started, sleep included. Setting the date does not move it.
std::chrono::milliseconds SinceBoot();

}  // namespace Time
}  // namespace Engine
