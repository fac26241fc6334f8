/*
 * Passes states and queued states to the Playback and shows the outcome at once on a live object.
 * An empty name goes to Clear, and activation loops the default state when the first layer plays
 * nothing.
 */
#include "engine/animation/CutoutCharacter.h"

#include "engine/animation/Playback.h"

namespace Engine {

void CutoutCharacter::Describe(TypeBuilder<CutoutCharacter>& type) {
    type.Base<Animated>().Field("defaultState", &CutoutCharacter::defaultState);
}

void CutoutCharacter::Play(std::string_view state, bool loop) {
    if (state.empty()) return Clear();
    GetPlayback().Start(state, {.loop = loop});
    ApplyIfLive();
}

void CutoutCharacter::Queue(std::string_view state, bool loop) {
    GetPlayback().Queue(state, loop);
    ApplyIfLive();
}

void CutoutCharacter::Clear() {
    GetPlayback().Stop();
    ApplyIfLive();
}

void CutoutCharacter::OnActivated() {
    Animated::OnActivated();
    if (!defaultState.empty() && CurrentState().empty()) Play(defaultState, true);
}

}  // namespace Engine
