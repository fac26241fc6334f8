/*
 * Keeps a component's Playback and holds the component on the AnimationSystem's list while it is
 * active. The Playback is built at first use, by a query as much as by a start, and lasts as long
 * as the component, while its states are stopped at each deactivation.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Playback.h"

namespace Engine {

Animated::Animated() = default;
Animated::~Animated() = default;

void Animated::Describe(TypeBuilder<Animated>& type) {
    type.Field("machine", &Animated::machine)
        .Field("speed", &Animated::speed)
        .Field("unscaledTime", &Animated::unscaledTime);
}

std::vector<std::string> Animated::States() {
    return GetPlayback().States();
}

bool Animated::HasState(std::string_view state) {
    return std::ranges::count(States(), state) > 0;
}

const std::string& Animated::CurrentState(int layer) {
    return GetPlayback().CurrentState(layer);
}

float Animated::NormalizedTime(int layer) {
    return GetPlayback().NormalizedTime(layer);
}

Playback& Animated::GetPlayback() {
    // The machine is read just this once, so one assigned after the first use has no effect.
    if (!playback_) playback_ = std::make_unique<Playback>(Object(), machine);
    return *playback_;
}

void Animated::ApplyIfLive() {
    if (IsLive()) GetPlayback().Apply();
}

void Animated::OnActivated() {
    Service<AnimationSystem>().Add(*this);
}

void Animated::OnDeactivated() {
    Service<AnimationSystem>().Remove(*this);
    if (playback_) playback_->Stop();
}

}  // namespace Engine
