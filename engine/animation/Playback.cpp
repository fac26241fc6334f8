/*
 * Plays named states on the layers of one object and writes the resulting pose. Starting or
 * queueing finds the state, binds its clip's tracks to shared channels and makes it the layer's
 * current motion or puts it in line. Advance then moves times on, Apply mixes the layers in order
 * over the pose at rest and sends it to the channels, and events are called last. The arrays of
 * values are indexed by channel and grow together. Steps that alter a motion set changed_, and
 * Apply does nothing without it.
 */
#include "engine/animation/Playback.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ModelClips.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Seconds that a queued state takes to fade in once its turn comes.
constexpr float kQueueFade = 0.15f;

// One layer with a state for each clip, under the clip's own name, lets clips without a machine be
// played by the same path.
Asset<StateMachine> MachineOfClips(const Clips& clips) {
    auto machine = std::make_shared<StateMachine>();
    auto& states = machine->layers.emplace_back().states;
    for (const auto& entry : clips) {
        StateMachine::State& state = states.emplace_back();
        state.name = state.clip = entry.first;
    }
    return machine;
}

const Clip* FindClip(const Clips& clips, std::string_view name) {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

}  // namespace

Playback::Playback(SceneObject& object, Asset<StateMachine> machine)
    : object_(object),
      modelClips_(ModelClipsOf(object)),
      machine_(machine ? std::move(machine) : MachineOfClips(modelClips_)) {
    for (const StateMachine::Layer& layer : machine_->layers) {
        for (const StateMachine::State& state : layer.states) {
            // A clip of the machine hides one of the same name in the model. A state without
            // either stays listed with a null clip, and fails when it is asked for.
            const Clip* clip = FindClip(machine_->clips, state.clip);
            if (!clip) clip = FindClip(modelClips_, state.clip);
            states_.push_back({&state, layers_.size(), clip});
        }
        layers_.emplace_back().weight = layer.weight;
    }
}

std::vector<std::string> Playback::States() const {
    std::vector<std::string> names;
    for (const State& state : states_) {
        if (state.clip) names.push_back(state.settings->name);
    }
    return names;
}

bool Playback::IsLooping(std::string_view name, int layer) {
    const State& state = FindState(name, layer);
    const Motion& current = layers_[state.layer].current;
    return current.state == &state && current.loop;
}

const std::string& Playback::CurrentState(int layer) {
    static const std::string kNone;
    const State* state = LayerAt(layer).current.state;
    return state ? state->settings->name : kNone;
}

float Playback::NormalizedTime(int layer) {
    const Motion& motion = LayerAt(layer).current;
    if (!motion.state) return 0;
    const float length = motion.state->clip->length;
    return length > 0 ? motion.time / length : 1;
}

Playback::Layer& Playback::LayerAt(int index) {
    if (index < 0 || index >= std::ssize(layers_)) {
        throw ContentError(fmt::format("{} has no animation layer {}", object_.Path(), index));
    }
    return layers_[index];
}

Playback::State& Playback::FindState(std::string_view name, int layer) {
    for (State& state : states_) {
        if (state.settings->name != name) continue;
        if (layer != kAnyLayer && static_cast<size_t>(layer) != state.layer) continue;
        if (state.clip) return state;
        throw ContentError(fmt::format("{} has no clip \"{}\" for the animation state \"{}\"",
                                       object_.Path(), state.settings->clip, name));
    }
    throw ContentError(fmt::format("{} has no animation state \"{}\"", object_.Path(), name));
}

void Playback::Bind(State& state) {
    if (!state.channels.empty()) return;
    std::vector<size_t> channels;
    channels.reserve(state.clip->tracks.size());
    for (const Track& track : state.clip->tracks) channels.push_back(ChannelOf(track));
    // Assigned last, because ChannelOf may throw; the state then stays unbound and the next start
    // tries again.
    state.channels = std::move(channels);

    Layer& layer = layers_[state.layer];
    for (const size_t channel : state.channels) {
        if (std::ranges::count(layer.channels, channel) == 0) layer.channels.push_back(channel);
    }
}

size_t Playback::ChannelOf(const Track& track) {
    const auto found = std::ranges::find_if(
        channels_, [&](const Channel& channel) { return channel.Serves(track); });
    if (found != channels_.end()) return found - channels_.begin();

    const Vec4 rest = channels_.emplace_back(object_, track).Rest();
    pose_.push_back(rest);
    fadedFrom_.push_back(rest);
    for (Layer& layer : layers_) {
        layer.output.push_back(rest);
        layer.frozen.push_back(rest);
    }
    return channels_.size() - 1;
}

void Playback::Start(std::string_view name, const Entry& entry) {
    State& state = FindState(name, entry.layer);
    Bind(state);
    layers_[state.layer].queue.clear();
    Begin({&state, entry.normalizedStart * state.clip->length,
           entry.loop.value_or(state.settings->loop)},
          entry.fade);
}

void Playback::Queue(std::string_view name, bool loop) {
    State& state = FindState(name, kAnyLayer);
    Bind(state);
    Layer& layer = layers_[state.layer];
    if (layer.current.state) {
        layer.queue.push_back({&state, 0, loop});
    } else {
        Begin({&state, 0, loop}, 0);
    }
}

// When no fade runs, the current motion becomes the one to fade from. When a fade has been set up
// but has not moved yet, its origin is kept and just the target changes.
void Playback::Begin(const Motion& motion, float fade) {
    Layer& layer = layers_[motion.state->layer];
    if (!layer.Fading()) {
        layer.previous = layer.current;
        layer.fromFrozen = false;
    } else if (layer.fadeTime > 0) {
        // A blend of two states cannot go on as a third comes in, so it is held as it stands.
        layer.frozen = layer.output;
        layer.fromFrozen = true;
    }
    layer.current = motion;
    layer.fadeLength = fade;
    layer.fadeTime = 0;
    changed_ = true;
}

void Playback::StartDefaults() {
    for (int i = 0; i < std::ssize(layers_); ++i) {
        const std::string& name = machine_->layers[i].defaultState;
        if (!layers_[i].current.state && !name.empty()) Start(name, {.layer = i});
    }
}

void Playback::Stop() {
    for (Layer& layer : layers_) {
        // With no current motion the next Apply skips the layer and its channels fall back to
        // rest; nothing is written here.
        layer.current = {};
        layer.fadeLength = 0;
        layer.queue.clear();
    }
    changed_ = true;
}

void Playback::Advance(float seconds) {
    for (Layer& layer : layers_) {
        if (layer.current.state && seconds > 0) AdvanceLayer(layer, seconds);
    }
    Apply();
    CallEvents();
}

float Playback::SpeedOf(const State& state) const {
    float speed = state.settings->speed;
    if (const std::string& name = state.settings->speedParameter; !name.empty()) {
        const auto found = parameters.find(Animator::ParameterId(name));
        if (found != parameters.end()) speed *= found->second;
    }
    // Time must not run backwards, as the tests for ends and events compare it with where it was.
    return std::max(speed, 0.0f);
}

void Playback::AdvanceLayer(Layer& layer, float seconds) {
    if (layer.Fading()) {
        layer.fadeTime += seconds;
        if (layer.previous.state) layer.previous.time += seconds * SpeedOf(*layer.previous.state);
        changed_ = true;
    }

    Motion& motion = layer.current;
    const State& state = *motion.state;
    const float length = state.clip->length;
    // A motion that ended earlier still counts as at its end, so a state queued later starts on
    // the next advance.
    bool atEnd = motion.ended;
    if (!motion.ended) {
        const float from = motion.time;
        motion.time += seconds * SpeedOf(state);
        NoteEvents(motion, from);
        const bool loops = motion.loop && length > 0;
        // A loop reaches its end each time it enters a new round: with a length of 2, from 1.9 to
        // 2.1 the floor goes from 0 to 1.
        atEnd = loops ? std::floor(motion.time / length) > std::floor(from / length)
                      : motion.time >= length;
        motion.ended = atEnd && !loops;
        if (motion.ended) motion.time = length;
        changed_ = true;
    }

    if (atEnd && !layer.queue.empty()) {
        Begin(layer.queue.front(), kQueueFade);
        // Begin reads the entry by reference, so it is removed afterwards. Begin, unlike Start,
        // keeps the rest of the queue.
        layer.queue.pop_front();
    } else if (atEnd && !state.settings->next.empty()) {
        Start(state.settings->next,
              {.layer = static_cast<int>(state.layer), .fade = state.settings->nextFade});
    }
}

void Playback::NoteEvents(const Motion& motion, float from) {
    const float length = motion.state->clip->length;
    for (const StateMachine::Event& event : motion.state->settings->events) {
        float due = std::min(event.time, length);
        // Moves the event to its first round at or after from: length 2, event at 0.5 and from at
        // 1.9 give ceil(0.7) = 1 round, so it is due at 2.5.
        if (motion.loop && length > 0) due += std::ceil((from - due) / length) * length;
        const bool ends = !motion.loop && motion.time >= length;
        // The end of the step is left out, so an event right on it waits for the next step and is
        // not called twice. A motion that stops at its end has no next step, hence ends.
        if (due >= from && (due < motion.time || ends)) dueEvents_.push_back(&event);
    }
}

void Playback::CallEvents() {
    // By index throughout: an event's method may play states, add components or destroy them.
    for (size_t i = 0; i < dueEvents_.size(); ++i) {
        Log::Guard(&object_, [&] {
            const std::string& method = dueEvents_[i]->call;
            bool received = false;
            // Components after one that took the call are offered it too, and life is tested anew
            // each time since a method may destroy the object.
            for (size_t k = 0; object_.Alive() && k < object_.Components().size(); ++k) {
                received |= object_.Components()[k]->Call(method);
            }
            if (!received && object_.Alive()) {
                throw ContentError("nothing receives the animation event \"" + method + "\"");
            }
        });
    }
    dueEvents_.clear();
}

void Playback::Sample(const Layer& layer, const Motion& motion, std::vector<Vec4>& values) const {
    // Channels that the clip does not move take the value of the layers below, or rest; with no
    // motion that holds for the whole layer, so a fade can start from there.
    for (const size_t channel : layer.channels) values[channel] = pose_[channel];
    if (!motion.state) return;
    const Clip& clip = *motion.state->clip;
    const float time =
        motion.loop && clip.length > 0 ? Repeat(motion.time, clip.length) : motion.time;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        values[motion.state->channels[i]] = clip.tracks[i].Sample(time);
    }
}

void Playback::Mix(Layer& layer) {
    Sample(layer, layer.current, layer.output);
    if (layer.Fading()) {
        if (!layer.fromFrozen) Sample(layer, layer.previous, fadedFrom_);
        const std::vector<Vec4>& from = layer.fromFrozen ? layer.frozen : fadedFrom_;
        const float t = layer.fadeTime / layer.fadeLength;
        for (const size_t i : layer.channels) {
            layer.output[i] = Blend(channels_[i].Moves(), from[i], layer.output[i], t);
        }
    }
    // Done after sampling, since both samples read pose_ as the result of the layers below.
    for (const size_t i : layer.channels) {
        pose_[i] = layer.weight >= 1
                       ? layer.output[i]
                       : Blend(channels_[i].Moves(), pose_[i], layer.output[i], layer.weight);
    }
}

void Playback::Apply() {
    if (!std::exchange(changed_, false)) return;
    // Each pass starts afresh from rest, so that a channel no playing state moves any longer
    // returns there.
    for (size_t i = 0; i < channels_.size(); ++i) pose_[i] = channels_[i].Rest();
    for (Layer& layer : layers_) {
        if (layer.current.state) Mix(layer);
    }
    for (size_t i = 0; i < channels_.size(); ++i) channels_[i].Set(pose_[i]);
}

}  // namespace Engine
