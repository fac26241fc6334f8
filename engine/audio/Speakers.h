#pragma once

#include <cstdint>

namespace Engine {

/// The sound device, which plays the `Mixer` on a thread of its own: `Service<Speakers>()`.
class Speakers {
public:
    /// When there is no device, it says so and makes no mixer.
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Every sound waits where it is.
    void SetPaused(bool paused) const;

private:
    bool hasDriver_;
    std::uint32_t device_ = 0;
};

}  // namespace Engine
