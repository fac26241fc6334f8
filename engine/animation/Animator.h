#pragma once

#include "engine/animation/Animated.h"

namespace Engine {

/// An animation state machine. Each time it becomes live, its layers begin at their default
/// states, unless they were told to play something else meanwhile.
class Animator : public Animated {
public:
    /// The first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static void Describe(TypeBuilder<Animator>& type);

    /// Replaces the default state of the first layer.
    std::string defaultState;

    /// Starts a state from its beginning, at once.
    void Play(std::string_view state, int layer = kAnyLayer);
    /// Starts a state and blends to it over `seconds`. `normalizedStart` is the part of its clip
    /// to skip. Fading to a loop that is already playing, with nothing to skip, changes nothing.
    void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer,
                   float normalizedStart = 0);

    /// How much a layer overrides those before it, from 0 to 1.
    void SetLayerWeight(int layer, float weight);

    /// A number that stands for a parameter's name.
    static int ParameterId(std::string_view name);
    /// Any name may be set; a state can take its speed from one.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(ParameterId(name), value); }
    /// 0 for one that has no value yet.
    float GetFloat(std::string_view name);

private:
    void OnActivated() override;
};

}  // namespace Engine
