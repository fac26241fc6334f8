#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace Engine {

/// Random numbers that are the same for a seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state_(seed) {}

    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The application's source. What is only for show keeps a source of its own, so that the game
/// plays the same with and without pixels.
namespace Random {

inline int Range(int min, int max) {
    return Service<RandomSource>().Range(min, max);
}
inline float Range(float min, float max) {
    return Service<RandomSource>().Range(min, max);
}

}  // namespace Random
}  // namespace Engine
