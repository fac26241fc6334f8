/*
 * Advances the frame clock, cuts its scaled time into fixed physics steps and tells wall and boot
 * time. With simulated set, both of those follow the unscaled frame time instead of the machine.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Math.h"

namespace Engine {
namespace {

template <class Duration>
Duration SinceStart(const Clock& clock) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(clock.unscaledNow));
}

}  // namespace

void Clock::Advance(float seconds) {
    ++frame;
    unscaledDelta = std::max(seconds, 0.0f);
    // The limit comes before the scale: a frame of 0.5 s at scale 2 gives a delta of 0.2, while
    // unscaledNow still moves by 0.5.
    delta = std::min(unscaledDelta, Time::kLongestFrame) * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    unstepped += delta;
}

bool Clock::TakeStep() {
    // Call this until it returns false, which also switches Time::Delta() back to the frame's
    // delta. With 0.04 s gathered, two steps pass and about 0.0067 s stays for later frames.
    inStep = Time::Reached(unstepped, Time::kFixedStep);
    if (inStep) unstepped -= Time::kFixedStep;
    return inStep;
}

void Time::SetScale(float scale) {
    Service<Clock>().scale = std::max(scale, 0.0f);
}

float Time::StepFraction() {
    // The tolerance in Reached can leave unstepped slightly below 0, hence the clamp.
    return Clamp01(static_cast<float>(Service<Clock>().unstepped) / kFixedStep);
}

WallTime Time::Wall() {
    const Clock& clock = Service<Clock>();
    if (!clock.simulated) return std::chrono::system_clock::now();
    return clock.simulated->wall + SinceStart<WallTime::duration>(clock);
}

std::chrono::milliseconds Time::SinceBoot() {
    using namespace std::chrono;
    const Clock& clock = Service<Clock>();
    if (clock.simulated) return clock.simulated->boot + SinceStart<milliseconds>(clock);
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return duration_cast<milliseconds>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}

}  // namespace Engine
