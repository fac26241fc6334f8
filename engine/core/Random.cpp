/*
 * Maps a 64-bit generator onto ranges; each draw advances the state, so results depend on the
 * order of calls.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, since the full int range spans 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    // A float holds 24 bits exactly, so the quotient reaches exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & kSteps) / static_cast<float>(kSteps));
}

// SplitMix64. The standard library's distributions differ from one library to the next.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace Engine
