#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Channel.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/Assets.h"

namespace Engine {

/// A state machine at work on one object: what plays in each layer, and the pose that results.
class Playback {
public:
    static constexpr int kAnyLayer = -1;

    /// How a state is started.
    struct Entry {
        int layer = kAnyLayer;
        float fade = 0;
        float normalizedStart = 0;
        /// Replaces the state's own flag.
        std::optional<bool> loop{};
    };

    Playback(SceneObject& object, Asset<StateMachine> machine);

    std::vector<std::string> States() const;
    /// Whether the state loops in that layer already.
    bool IsLooping(std::string_view name, int layer);
    const std::string& CurrentState(int layer);
    float NormalizedTime(int layer);
    void SetWeight(int layer, float weight) {
        LayerAt(layer).weight = Clamp01(weight);
        changed_ = true;
    }

    void Start(std::string_view name, const Entry& entry);
    /// Plays after what its layer plays and has queued; at once when the layer plays nothing.
    void Queue(std::string_view name, bool loop);
    /// Starts the default state of each layer that plays nothing.
    void StartDefaults();
    /// Ends what every layer plays and has queued.
    void Stop();

    /// Moves time on, poses the objects and then calls the events that were passed.
    void Advance(float seconds);
    /// Poses the objects as of now, if anything has changed.
    void Apply();

    /// By `Animator::ParameterId`.
    std::map<int, float> parameters;

private:
    struct State {
        const StateMachine::State* settings;
        size_t layer;
        /// Null when the model has no such clip: one machine may serve several models.
        const Clip* clip;
        /// The channel of each track, found at the first start.
        std::vector<size_t> channels{};
    };

    struct Motion {
        State* state = nullptr;
        float time = 0;
        bool loop = false;
        bool ended = false;
    };

    struct Layer {
        float weight = 1;
        Motion current;
        /// What is being faded from: `frozen` when it is set, else `previous`.
        Motion previous;
        bool fromFrozen = false;
        float fadeLength = 0;
        float fadeTime = 0;
        std::deque<Motion> queue;
        /// All channels that its states have moved so far.
        std::vector<size_t> channels;
        /// By channel: what it gave last, and what it gave when a fade was interrupted.
        std::vector<Vec4> output;
        std::vector<Vec4> frozen;

        bool Fading() const { return fadeTime < fadeLength; }
    };

    Layer& LayerAt(int index);
    State& FindState(std::string_view name, int layer);
    void Bind(State& state);
    size_t ChannelOf(const Track& track);
    void Begin(const Motion& motion, float fade);
    float SpeedOf(const State& state) const;
    void AdvanceLayer(Layer& layer, float seconds);
    void NoteEvents(const Motion& motion, float from);
    void CallEvents();
    void Sample(const Layer& layer, const Motion& motion, std::vector<Vec4>& values) const;
    void Mix(Layer& layer);

    SceneObject& object_;
    Clips modelClips_;
    Asset<StateMachine> machine_;
    std::vector<State> states_;
    std::vector<Layer> layers_;
    std::vector<Channel> channels_;
    std::vector<Vec4> pose_;
    std::vector<Vec4> fadedFrom_;
    std::vector<const StateMachine::Event*> dueEvents_;
    bool changed_ = false;
};

}  // namespace Engine
