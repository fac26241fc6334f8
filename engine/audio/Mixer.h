#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct AudioClip;
class Voice;

/// Left and right, each from -1 to 1.
using StereoFrame = Vec2;

/// Sums the voices for whatever takes the sound, on that one's thread. It exists as a service only
/// while something does: without one, sources play silently.
class Mixer {
public:
    static constexpr int kRate = 44'100;

    std::weak_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip, bool loop);
    /// Decodes the next frames of every voice into `frames`.
    void Mix(std::span<StereoFrame> frames);
    /// Whether a voice of the clip has yet to fall silent.
    bool Sounds(const AudioClip& clip);

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace Engine
