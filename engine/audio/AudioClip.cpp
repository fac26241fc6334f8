/*
 * Loads a sound in its compressed form and rejects a damaged one up front, using a short-lived
 * `Decoder` for the length and a separate pass over the pages.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Decoder.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->bytes = Service<Assets>().Read(path);
    try {
        clip->seconds = Decoder(clip->bytes).Seconds();
    } catch (const std::runtime_error& error) {
        throw ContentError(path + ": " + error.what());
    }
    // The library reports a failed length query as a negative number, so the first test covers
    // that too.
    if (clip->seconds <= 0 || !Decoder::IsWhole(clip->bytes)) {
        throw ContentError(path + ": the sound is damaged or cut short");
    }
    return clip;
}

}  // namespace Engine
