/*
 * Moves a rectangle up and down in a coroutine, a step each frame, until `duration` has passed.
 * StartScrolling stops a running one first, and `startPos_` carries the resting place over such a
 * restart.
 */
#include "game/reels/SlotReelScroller.h"

#include "engine/core/Time.h"

namespace Zendric {

void SlotReelScroller::Describe(Engine::TypeBuilder<SlotReelScroller>& type) {
    type.Field("content", &SlotReelScroller::content)
        .Field("speed", &SlotReelScroller::speed)
        .Field("duration", &SlotReelScroller::duration)
        .Field("distance", &SlotReelScroller::distance)
        .Method("StartScrolling", &SlotReelScroller::StartScrolling);
}

void SlotReelScroller::StartScrolling() {
    StopRoutines();
    Start(Scroll());
}

Routine SlotReelScroller::Scroll() {
    // Still set if the last run was cut short, so the content returns to its real start.
    if (!startPos_) startPos_ = content->AnchoredPosition();
    content->SetAnchoredPosition(*startPos_);
    float moved = 0;
    float dir = 1;
    for (float elapsed = 0; elapsed < duration;) {
        const float step = speed * Engine::Time::Delta();
        content->SetAnchoredY(content->AnchoredPosition().y + step * dir);
        moved += std::abs(step);
        // Tested after the step, so a leg can overshoot: for 80, steps of 30 turn at 90.
        if (moved >= distance) {
            moved = 0;
            dir = -dir;
        }
        elapsed += Engine::Time::Delta();
        co_await NextFrame{};
    }
    // Clears it as well, so that the next run reads the position afresh.
    content->SetAnchoredPosition(*std::exchange(startPos_, std::nullopt));
}

}  // namespace Zendric
