/*
 * Stops every layer, starts the one clip and, on a live object, shows it at once.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Playback.h"

namespace Engine {

void ClipPlayer::Play(std::string_view clip) {
    GetPlayback().Stop();
    GetPlayback().Start(clip, {});
    ApplyIfLive();
}

}  // namespace Engine
