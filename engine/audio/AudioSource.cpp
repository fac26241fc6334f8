/*
 * Turns a component's play and stop calls into voices of the mixer. The voices are held weakly,
 * since they end on the mixer's side. Beside them, `playing_` and `position_` form a clock that
 * `OnLateFrame` moves on, so whether a clip plays never depends on a voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

std::weak_ptr<Voice> StartVoice(const Asset<AudioClip>& clip, bool loop) {
    Mixer* mixer = Services::Find<Mixer>();
    // Without a mixer or a clip the result is an empty pointer, which locks to null like an ended
    // voice, so callers need no special case.
    return mixer && clip ? mixer->Start(clip, loop) : std::weak_ptr<Voice>();
}

void FadeOut(const std::weak_ptr<Voice>& voice) {
    if (const auto sounding = voice.lock()) sounding->stopping = true;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnStart", &AudioSource::playOnStart);
}

void AudioSource::Play() {
    if (!CanSound()) return;
    // The old voice fades out while the new one starts, so a restart overlaps instead of cutting
    // off.
    FadeOut(voice_);
    voice_ = StartVoice(clip, loop);
    playing_ = clip;
    position_ = 0;
}

void AudioSource::PlayOnce(const Asset<AudioClip>& oneShot) {
    if (!CanSound()) return;
    // Ended one-shots leave expired pointers behind; clearing them here keeps the list from
    // growing with each call.
    std::erase_if(oneShots_, [](const auto& voice) { return voice.expired(); });
    oneShots_.push_back(StartVoice(oneShot, false));
}

void AudioSource::Stop() {
    FadeOut(voice_);
    for (const auto& voice : std::exchange(oneShots_, {})) FadeOut(voice);
    playing_.reset();
}

bool AudioSource::CanSound() const {
    // Not `IsLive`: a creation hook that comes before this component's own may already play it.
    return IsEnabled() && Object().IsActiveInHierarchy();
}

void AudioSource::OnActivated() {
    if (playOnStart) Play();
}

void AudioSource::OnLateFrame() {
    if (!playing_) return;
    if (const auto voice = voice_.lock()) voice->loop = loop;
    position_ += Time::UnscaledDelta();
    if (position_ < playing_->seconds) return;
    // The remainder is kept so that a loop does not drift: with a clip of 2 s, a position of 2.1
    // becomes 0.1.
    position_ = std::fmod(position_, playing_->seconds);
    if (!loop) playing_.reset();
}

}  // namespace Engine
