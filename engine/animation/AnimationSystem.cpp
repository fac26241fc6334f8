/*
 * Advances the playbacks of live components by the frame's time, scaled or unscaled, times their
 * own speed. The count is taken before the walk and entries are reached by index, so a component
 * added during the walk waits for the next frame, even if the list moves in memory.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animated.h"
#include "engine/animation/Playback.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void AnimationSystem::Remove(Animated& animated) {
    std::ranges::replace(live_, &animated, nullptr);
}

void AnimationSystem::Tick() {
    for (size_t i = 0, count = live_.size(); i < count; ++i) {
        Animated* animated = live_[i];
        if (!animated || !animated->playback_) continue;
        const float seconds = animated->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        Log::Guard(animated, [&] { animated->playback_->Advance(seconds * animated->speed); });
    }
    std::erase(live_, nullptr);
}

}  // namespace Engine
