#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class Voice;

/// Plays one clip of its own, and any number of one-shots over it, the same from anywhere in the
/// scene and whatever the time scale. It is silent while it is not live.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// What the next `Play` plays.
    Asset<AudioClip> clip;
    /// May change while it plays: once cleared, the clip ends with its present pass.
    bool loop = false;
    /// Plays each time it becomes live.
    bool playOnStart = false;

    /// Starts `clip` from its beginning. The one-shots go on.
    void Play();
    /// Plays a clip once, over all else. An empty one is ignored.
    void PlayOnce(const Asset<AudioClip>& oneShot);
    /// Ends its own clip and the one-shots.
    void Stop();
    /// Whether its own clip plays. This follows the frames, so it holds without a device too.
    bool IsPlaying() const { return playing_ != nullptr; }

private:
    bool CanSound() const;
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
    void OnLateFrame() override;

    Asset<AudioClip> playing_;
    double position_ = 0;
    /// The mixer owns the voices while they sound.
    std::weak_ptr<Voice> voice_;
    std::vector<std::weak_ptr<Voice>> oneShots_;
};

}  // namespace Engine
