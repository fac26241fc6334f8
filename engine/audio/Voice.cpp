/*
 * Plays one clip as stereo frames at the mixer's rate, with a gain that ramps up and down to avoid
 * clicks. `AddTo` works through the mix in blocks and gets each from `Pull`, which feeds decoded
 * samples to SDL's converter until enough are ready. A short block means that the sound has run
 * out, and `AddTo` then fades from the last frame.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr size_t kBlockFrames = 256;
/// Gain per frame. The fade-in is short enough to leave a slap its attack.
constexpr float kFadeIn = 1 / (0.002f * Mixer::kRate);
// From full gain, silence takes about 662 frames (0.015 × 44,100 = 661.5); the fade-in takes about
// 88.
constexpr float kFadeOut = 1 / (0.015f * Mixer::kRate);

}  // namespace

// `clip_` must be declared before `decoder_`, which views its bytes, and `decoder_` before
// `converter_`, which asks it for channels and rate.
Voice::Voice(std::shared_ptr<const AudioClip> clip, bool looping)
    : loop(looping),
      clip_(std::move(clip)),
      decoder_(clip_->bytes),
      converter_(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(decoder_.Channels()),
                                    decoder_.Rate(), AUDIO_F32SYS, 2, Mixer::kRate),
                 &SDL_FreeAudioStream) {
    if (!converter_) throw std::runtime_error(SDL_GetError());
}

bool Voice::AddTo(std::span<StereoFrame> mix) {
    std::array<StereoFrame, kBlockFrames> block;
    for (size_t done = 0; done < mix.size(); done += kBlockFrames) {
        const size_t count = std::min(kBlockFrames, mix.size() - done);
        const std::span<StereoFrame> frames = Pull(std::span(block).first(count));
        // Read once for each block, so a stop takes effect within 256 frames.
        const bool stopped = stopping;
        for (size_t i = 0; i < count; ++i) {
            // A loop need not end at rest, so past the end its last value is faded out.
            if (i < frames.size()) last_ = frames[i];
            const bool fading = stopped || i >= frames.size();
            gain_ = std::min(gain_ + (fading ? -kFadeOut : kFadeIn), 1.0f);
            // The rest of the mix is left as it is, and the mixer drops the voice.
            if (gain_ <= 0) return false;
            mix[done + i] += last_ * gain_;
        }
    }
    return true;
}

std::span<StereoFrame> Voice::Pull(std::span<StereoFrame> frames) {
    const auto wanted = static_cast<int>(frames.size_bytes());
    std::array<float, 2 * kBlockFrames> buffer;
    // A full block is 256 frames of two floats, so 2,048 bytes must be ready.
    while (!decodedAll_ && SDL_AudioStreamAvailable(converter_.get()) < wanted) {
        std::span<float> samples = decoder_.Read(buffer);
        // The converter is not flushed between passes, so a loop joins without a gap. If the
        // second read is empty too, `decodedAll_` is set below and the loop cannot spin.
        if (samples.empty() && loop) {
            decoder_.Rewind();
            samples = decoder_.Read(buffer);
        }
        const auto size = static_cast<int>(samples.size_bytes());
        decodedAll_ = size == 0 || SDL_AudioStreamPut(converter_.get(), samples.data(), size) != 0;
        // The converter holds back some input for resampling; flushing releases that tail.
        if (decodedAll_) SDL_AudioStreamFlush(converter_.get());
    }
    // An error gives -1, which counts as no frames and so leads to the fade-out.
    const int got = SDL_AudioStreamGet(converter_.get(), frames.data(), wanted);
    return frames.first(static_cast<size_t>(std::max(got, 0)) / sizeof(StereoFrame));
}

}  // namespace Engine
