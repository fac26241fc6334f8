/*
 * Holds the sounding voices and sums them into stereo buffers. `mutex_` guards the list, because
 * voices are started on other threads than the one that mixes.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/Voice.h"

namespace Engine {

std::weak_ptr<Voice> Mixer::Start(std::shared_ptr<const AudioClip> clip, bool loop) {
    // Built before the lock is taken, so that opening the decoder does not hold up mixing.
    auto voice = std::make_shared<Voice>(std::move(clip), loop);
    const std::lock_guard lock(mutex_);
    return voices_.emplace_back(std::move(voice));
}

void Mixer::Mix(std::span<StereoFrame> frames) {
    std::ranges::fill(frames, StereoFrame());
    {
        const std::lock_guard lock(mutex_);
        // Each voice is asked exactly once, which matters because `AddTo` moves it on. Erasing it
        // expires the weak pointers that sources hold.
        std::erase_if(voices_, [&](const auto& voice) { return !voice->AddTo(frames); });
    }
    // Clamped only after the sum: two voices at 0.8 make 1.6, which becomes 1.
    for (StereoFrame& frame : frames) frame = glm::clamp(frame, -1.0f, 1.0f);
}

bool Mixer::Sounds(const AudioClip& clip) {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(voices_, [&](const auto& voice) { return &voice->Clip() == &clip; });
}

}  // namespace Engine
