/*
 * Reads hand-written clips and curves and gives a track's value at a given time. Reading checks
 * the keys so that Sample can rely on at least one key and on strictly rising times. Blend serves
 * both Sample, between keys, and the playback, between states and layers.
 */
#include "engine/animation/Clip.h"

namespace Engine {
namespace {

Property PropertyNamed(std::string_view name, const Source& source) {
    if (name == "offset") return Property::Offset;
    if (name == "turn") return Property::Turn;
    if (name == "scale") return Property::Size;
    if (name == "alpha") return Property::Alpha;
    if (name == "active") return Property::Active;
    source.Fail("expected \"path:\" and then offset, turn, scale, alpha or active");
}

Vec4 ReadKeyValue(Property property, const Source& source) {
    if (property == Property::Active) return Vec4(source.Bool() ? 1.0f : 0.0f);
    if (property == Property::Turn && source.IsNumber()) return {0, 0, ReadValue<float>(source), 0};
    if (source.IsList() && source.Size() == 2) {
        // Two numbers leave z unchanged: 1 as a factor, 0 as an offset or turn.
        return {ReadValue<Vec2>(source), property == Property::Size ? 1 : 0, 0};
    }
    return {ReadValue<Vec3>(source), 0};
}

void ReadKeys(const Source& keys, Track& track) {
    if (keys.Size() == 0) keys.Fail("expected at least one key");

    for (size_t i = 0; i < keys.Size(); ++i) {
        const Source key = keys.At(i);
        if (key.Size() != 2 && key.Size() != 3) key.Fail("expected a time, a value and an ease");
        const float time = ReadValue<float>(key.At(0));
        // The first time may be above 0. Equal times are refused, as Sample divides by the gap
        // between neighbours.
        if (i == 0 ? time < 0 : time <= track.times.back()) key.Fail("times must rise from 0");
        track.times.push_back(time);
        track.values.push_back(ReadKeyValue(track.property, key.At(1)));
        track.eases.push_back(key.Size() == 3 ? ReadValue<Ease>(key.At(2)) : Ease::InOutSine);
    }
}

Track ReadTrack(std::string_view target, const Source& keys) {
    const size_t colon = target.rfind(':');
    Track track;
    if (colon != std::string_view::npos) track.path = target.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0, so the whole key names the property and the path stays
    // empty. In "arm:hand:turn" the last colon counts, which gives the path "arm:hand".
    track.property = PropertyNamed(target.substr(colon + 1), keys);
    track.stepped = track.property == Property::Active;
    ReadKeys(keys, track);
    return track;
}

}  // namespace

Vec4 Blend(Property property, const Vec4& from, const Vec4& to, float t) {
    if (property == Property::Active) return t > 0 ? to : from;
    if (property != Property::Rotation) return from + (to - from) * t;
    // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
    // shorter way round.
    const Vec4 nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from + (nearer - from) * t);
}

Vec4 Track::Sample(float time) const {
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();

    // Exported keys are evenly spaced, so the first guess is as a rule the right one.
    const float part = (time - times.front()) / (times.back() - times.front());
    // With times 0, 3, 4 and a time of 2, the guess is 0.5 * 2 = key 1; as 3 is past 2 it steps
    // back to key 0, and t becomes 2/3. The returns above keep both loops inside the list.
    auto key = static_cast<size_t>(part * static_cast<float>(times.size() - 1));
    while (times[key] > time) --key;
    while (times[key + 1] <= time) ++key;
    if (stepped) return values[key];

    const float t = (time - times[key]) / (times[key + 1] - times[key]);
    // The ease belongs to the key being approached, so the first key's is never used.
    return Blend(property, values[key], values[key + 1],
                 eases.empty() ? t : Eased(eases[key + 1], t));
}

void Codec<Clip>::Read(const Source& source, Clip& clip) {
    clip = {};
    for (const std::string_view target : source.Keys()) {
        clip.tracks.push_back(ReadTrack(target, source[target]));
        clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
}

void Codec<Curve>::Read(const Source& source, Curve& curve) {
    curve = {};
    ReadKeys(source, curve.keys);
}

}  // namespace Engine
