#pragma once

#include <vector>

#include "engine/core/Codec.h"

namespace Engine {

/// A colour that changes from 0 to 1. In a file it is one colour, a list of evenly spread colours,
/// or a list of `[at, colour]` in rising order.
struct Gradient {
    struct Key {
        float at;
        Color color;
    };

    /// White without keys.
    Color At(float t) const;

    std::vector<Key> keys;
};

template <>
struct Codec<Gradient> {
    static void Read(const Source& source, Gradient& gradient);
};

}  // namespace Engine
