/*
 * Turns a time fraction into an eased one, using tweeny for the curves that are not linear.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace Engine {

float Eased(Ease ease, float t) {
    // The ends are returned directly, so they are exact whatever the curve computes, and a time of
    // 1.2 gives 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using Curves = tweeny::easing;
    const auto along = [t](auto curve) { return curve.run(t, 0.0f, 1.0f); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return along(Curves::quadraticIn);
        case Ease::OutQuad: return along(Curves::quadraticOut);
        case Ease::InOutQuad: return along(Curves::quadraticInOut);
        case Ease::InOutSine: return along(Curves::sinusoidalInOut);
        case Ease::OutExpo: return along(Curves::exponentialOut);
        case Ease::OutBack: return along(Curves::backOut);
        case Ease::OutBounce: return along(Curves::bounceOut);
        case Ease::InOutBounce: return along(Curves::bounceInOut);
        case Ease::Flash: return along(Curves::cubicOut);
        case Ease::InFlash: return along(Curves::cubicIn);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace Engine
