#pragma once

namespace Utilities::Pattern::Data {

/// A stat at a level: nothing before it unlocks, then its value plus a gain for each further level.
/// A `max` above 0 caps the gain.
inline float ValueAtLevel(int level, float value, float unlock, float increase, float max) {
    const auto reached = static_cast<float>(level);
    if (level == 0 || reached < unlock) return 0;
    const float gain = increase * (reached - (unlock > 0 ? unlock : 1));
    return value + (max > 0 && max < gain ? max : gain);
}

}  // namespace Utilities::Pattern::Data
