#pragma once

#include <array>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    OutExpo,
    OutBack,
    OutBounce,
    InOutBounce,
    /// A dart: most of the way in the first moment.
    Flash,
    /// The same at the end.
    InFlash,
};

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",  "InQuad",    "OutQuad",     "InOutQuad", "InOutSine", "OutExpo",
                      "OutBack", "OutBounce", "InOutBounce", "Flash",     "InFlash"};
}

/// Exactly 0 at 0 and 1 at 1; between them it may overshoot.
float Eased(Ease ease, float t);

}  // namespace Engine

using Engine::Ease;
