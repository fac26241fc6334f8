#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"

namespace Engine {

/// One playing of a clip. It fades in and out over a moment, as a wave that is cut makes a click.
/// The main thread sets its flags; the rest belongs to the thread that mixes.
class Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, bool looping);

    /// Adds its next frames to `mix`; false once it has fallen silent for good.
    bool AddTo(std::span<StereoFrame> mix);
    const AudioClip& Clip() const { return *clip_; }

    std::atomic<bool> loop;
    std::atomic<bool> stopping = false;

private:
    /// Gives the filled part, which is short only at the clip's end.
    std::span<StereoFrame> Pull(std::span<StereoFrame> frames);

    std::shared_ptr<const AudioClip> clip_;
    Decoder decoder_;
    /// Brings the clip to the mixer's rate and channels.
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_;
    bool decodedAll_ = false;
    float gain_ = 0;
    StereoFrame last_;
};

}  // namespace Engine
