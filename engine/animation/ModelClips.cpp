/*
 * Converts the clips of an object's model into the engine's tracks, copying names, times and
 * values. No eases are set, so keys blend linearly unless the channel is stepped.
 */
#include "engine/animation/ModelClips.h"

#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Property PropertyOf(ModelClip::Property property) {
    switch (property) {
        case ModelClip::Property::Position: return Property::Position;
        case ModelClip::Property::Rotation: return Property::Rotation;
        case ModelClip::Property::Scale: return Property::Scale;
        case ModelClip::Property::BlendShapes: break;
    }
    return Property::MorphWeights;
}

Track TrackOf(const ModelClip::Channel& channel) {
    Track track;
    track.path = channel.node;
    track.property = PropertyOf(channel.property);
    track.stepped = channel.stepped;
    track.times = channel.times;
    track.values.resize(channel.times.size());
    const size_t parts = std::min<size_t>(channel.width, Vec4::length());
    for (size_t key = 0; key < track.values.size(); ++key) {
        // Values lie in one flat row, width numbers to a key. With a width of 6, key 2 starts at
        // number 12 and gives 12 to 15; the other two are dropped.
        std::copy_n(&channel.values.at(key * channel.width), parts, &track.values[key].x);
    }

    // Most channels of a skeleton never change, and one key is the cheapest to sample.
    if (std::ranges::count(track.values, track.values.front()) == std::ssize(track.values)) {
        // The clip's length comes from the model, not from its tracks, so cutting the keys does
        // not shorten it.
        track.times = {0};
        track.values = std::vector{track.values.front()};
    }
    return track;
}

}  // namespace

Clips ModelClipsOf(const SceneObject& object) {
    Clips clips;
    const ModelRoot* root = object.Get<ModelRoot>();
    if (!root || !root->model) return clips;
    for (const ModelClip& source : root->model->clips) {
        Clip& clip = clips[source.name];
        clip.length = source.length;
        for (const auto& channel : source.channels) clip.tracks.push_back(TrackOf(channel));
    }
    return clips;
}

}  // namespace Engine
