#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Codec.h"

namespace Engine {

inline constexpr int kLayerCount = 32;

/// A set of layers. In a file it is a list of their numbers.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }

    std::uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Source& source, LayerMask& mask) {
        mask = {};
        for (size_t i = 0; i < source.Size(); ++i) {
            mask.bits |= 1u << source.At(i).Integer(0, kLayerCount - 1);
        }
    }
};

}  // namespace Engine
