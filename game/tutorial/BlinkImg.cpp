/*
 * Hands a single endless tween sequence to the engine when the component starts, and does no work
 * per frame.
 */
#include "game/tutorial/BlinkImg.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasTweens.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Pirra {

void BlinkImg::Describe(TypeBuilder<BlinkImg>& type) {
    type.Field("img", &BlinkImg::img)
        .Field("minValue", &BlinkImg::minValue)
        .Field("maxValue", &BlinkImg::maxValue)
        .Field("timeDelay", &BlinkImg::timeDelay);
}

void BlinkImg::OnStarted() {
    constexpr float kFadeSeconds = 0.5f;
    // The fields are read only here. With the defaults a round lasts 0.5 + 0.5 + 0.5 = 1.5 s.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*img, minValue, kFadeSeconds))
        .Append(Tweens::Fade(*img, maxValue, kFadeSeconds))
        .AppendInterval(timeDelay)
        .SetLoops(Tween::kForever);
}

}  // namespace Pirra
