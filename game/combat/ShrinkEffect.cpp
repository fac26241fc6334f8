/*
 * Locks the button, shrinks the outer circle frame by frame, then unlocks the button and hides the
 * circle. Reaching the threshold or running out of time both end the wait, so the button comes
 * back either way.
 */
#include "game/combat/ShrinkEffect.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

using namespace Engine;

void ShrinkEffect::Describe(TypeBuilder<ShrinkEffect>& type) {
    type.Field("shrinkCircle", &ShrinkEffect::shrinkCircle)
        .Field("innerCircle", &ShrinkEffect::innerCircle)
        .Field("initSize", &ShrinkEffect::initSize)
        .Field("targetSize", &ShrinkEffect::targetSize)
        .Field("btnClick", &ShrinkEffect::btnClick)
        .Field("thresholdPercent", &ShrinkEffect::thresholdPercent)
        .Field("duration", &ShrinkEffect::duration)
        .Method("PlayShrinkEffect", &ShrinkEffect::PlayShrinkEffect);
}

void ShrinkEffect::PlayShrinkEffect() {
    Start(Shrink());
}

Routine ShrinkEffect::Shrink() {
    btnClick->SetEnabled(false);
    shrinkCircle->Object().SetActive(true);
    // Unscaled time keeps the pace the same while the game runs in slow motion.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        const float size = Lerp(initSize, targetSize, Eased(Ease::InOutQuad, elapsed / duration));
        shrinkCircle->SetSize(Vec2(size));
        // With a threshold of 1.2 and an inner width of 100, this stops at 120.
        if (size <= thresholdPercent * innerCircle->Size().x) break;
        co_await NextFrame();
    }
    btnClick->SetEnabled(true);
    shrinkCircle->Object().SetActive(false);
}
