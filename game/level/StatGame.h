#pragma once

#include "engine/core/Time.h"

namespace Velt::StatGame {

/// Seconds in which the sucking bar must be filled.
inline constexpr float timeHand = 8;
/// Seconds of the combat panel's countdown.
inline constexpr float timeSlow = 5;
inline constexpr float TIME_SCALE = 0;

inline float timeL() {
    return Engine::Time::Delta() * TIME_SCALE;
}

}  // namespace Velt::StatGame
