/*
 * Turns requests by name into calls on the shared Playback, which holds the layers and the
 * parameters. Play shows its first pose at once on a live object, while CrossFade leaves that to
 * the next frame.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"

namespace Engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<Animated>().Field("defaultState", &Animator::defaultState);
}

void Animator::Play(std::string_view state, int layer) {
    GetPlayback().Start(state, {.layer = layer});
    ApplyIfLive();
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedStart) {
    Playback& playback = GetPlayback();
    if (normalizedStart == 0 && playback.IsLooping(state, layer)) return;
    playback.Start(state, {layer, seconds, normalizedStart});
}

void Animator::SetLayerWeight(int layer, float weight) {
    GetPlayback().SetWeight(layer, weight);
}

int Animator::ParameterId(std::string_view name) {
    // The hash is cut down to an int and holds within one run of the program, so ids should not be
    // stored in files.
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

void Animator::SetFloat(int id, float value) {
    GetPlayback().parameters[id] = value;
}

float Animator::GetFloat(std::string_view name) {
    const auto& parameters = GetPlayback().parameters;
    const auto found = parameters.find(ParameterId(name));
    return found == parameters.end() ? 0 : found->second;
}

void Animator::OnActivated() {
    Animated::OnActivated();
    // One that is added by code gets its machine only after this hook.
    if (!machine && defaultState.empty()) return;
    // The named state goes first, so that StartDefaults finds its layer taken and passes over it.
    // A state already playing on the first layer is kept.
    if (!defaultState.empty() && CurrentState().empty()) GetPlayback().Start(defaultState, {});
    GetPlayback().StartDefaults();
    ApplyIfLive();
}

}  // namespace Engine
