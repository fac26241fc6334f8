#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// What a track moves. The first four come from models and hold values as they are. The others
/// are written by hand, and those that place an object count from where it is at rest.
enum class Property { Position, Rotation, Scale, MorphWeights, Offset, Turn, Size, Alpha, Active };

/// Between two values of a property.
Vec4 Blend(Property property, const Vec4& from, const Vec4& to, float t);

/// The keys of one property of one object.
struct Track {
    Vec4 Sample(float time) const;

    /// From the animated object.
    std::string path;
    Property property = Property::Position;
    /// In order, at least one.
    std::vector<float> times;
    std::vector<Vec4> values;
    /// How each key is approached; empty when all are linear.
    std::vector<Ease> eases;
    /// Whether each value holds until the next key.
    bool stepped = false;
};

struct Clip {
    float length = 0;
    std::vector<Track> tracks;
};

using Clips = std::map<std::string, Clip, std::less<>>;

/// `{"path:property": [[time, value, ease], ...], ...}`; see docs/animation.md.
template <>
struct Codec<Clip> {
    static void Read(const Source& source, Clip& clip);
};

/// A number that changes with time. In a file it is the keys of a track.
struct Curve {
    /// 0 without keys.
    float At(float time) const { return keys.times.empty() ? 0 : keys.Sample(time).x; }
    Track keys;
};

template <>
struct Codec<Curve> {
    static void Read(const Source& source, Curve& curve);
};

}  // namespace Engine
