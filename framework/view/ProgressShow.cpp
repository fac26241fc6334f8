/*
 * Moves a number towards its target by an equal amount each frame and reports each new value
 * through a callback. SetTargetValue fixes the size of that amount from the distance left at the
 * time of the call; OnFrame takes the direction anew and lands exactly on the target.
 */
#include "framework/view/ProgressShow.h"

namespace Kavo {

void ProgressShow::Describe(Engine::TypeBuilder<ProgressShow>& type) {
    type.Field("CurrentValue", &ProgressShow::CurrentValue)
        .Field("targetValue", &ProgressShow::targetValue_)
        .Field("step", &ProgressShow::step)
        .Field("d", &ProgressShow::change_);
}

void ProgressShow::Init(float start, ValueAction fP, Engine::Action fD) {
    CurrentValue = start;
    SetTargetValue(start);
    funcProgress_ = std::move(fP);
    funcDone_ = std::move(fD);
    funcProgress_(start);
}

void ProgressShow::SetTargetValue(float target) {
    if (std::exchange(targetValue_, target) == target) return;
    // With `step` at 60, going from 0 to 120 changes by 2 a frame. A `step` below 1 counts as 1,
    // which also keeps zero out of the division.
    change_ = (target - CurrentValue) / std::max(step, 1.0f);
}

void ProgressShow::OnFrame() {
    if (CurrentValue == targetValue_) return;
    const float next = CurrentValue + std::copysign(change_, targetValue_ - CurrentValue);
    // A change too small for a float of this size would never get there.
    const bool arrives = std::abs(targetValue_ - CurrentValue) <= std::abs(change_) ||
                         next == CurrentValue || next == targetValue_;
    CurrentValue = arrives ? targetValue_ : next;
    funcProgress_(CurrentValue);
    if (arrives) funcDone_();
}

}  // namespace Kavo
