#include "engine/audio/Speakers.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine {

namespace {

/// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr Uint16 kBufferFrames = 1024;

void Feed(void*, Uint8* bytes, int size) {
    const size_t count = static_cast<size_t>(size) / sizeof(StereoFrame);
    Services::Find<Mixer>()->Mix({reinterpret_cast<StereoFrame*>(bytes), count});
}

}  // namespace

Speakers::Speakers() : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = Mixer::kRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = &Feed;
    if (hasDriver_) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device_) {
        Log::Warning("There is no sound device, so the game is silent ({})", SDL_GetError());
        return;
    }
    // Made in here, the mixer outlasts the device.
    Service<Mixer>();
    SetPaused(false);
}

Speakers::~Speakers() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::SetPaused(bool paused) const {
    if (device_) SDL_PauseAudioDevice(device_, paused);
}

}  // namespace Engine
