/*
 * Advances a progress value counted in ways once a frame and hands the eased point between the two
 * ends to a subclass, which writes it to a position or a rotation.
 */
#include "engine/ui/Tweener.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Tweener::Describe(TypeBuilder<Tweener>& type) {
    type.Field("from", &Tweener::from)
        .Field("to", &Tweener::to)
        .Field("duration", &Tweener::duration)
        .Field("ease", &Tweener::ease)
        .Field("style", &Tweener::style);
}

void Tweener::PlayForward() {
    // On the way back of a ping-pong, 1.3 mirrors to 0.7, which is the same place but now heading
    // for `to`, so nothing jumps.
    if (progress_ >= 1) progress_ = style == Style::PingPong ? 2 - progress_ : 0;
    SetEnabled(true);
}

void Tweener::OnFrame() {
    progress_ += duration > 0 ? Time::Delta() / duration : 1;
    if (style != Style::Once) {
        progress_ = Repeat(progress_, style == Style::Loop ? 1 : 2);
    } else if (progress_ >= 1) {
        progress_ = 1;
        SetEnabled(false);
    }
    Apply(from + (to - from) * Eased(ease, progress_ > 1 ? 2 - progress_ : progress_));
}

void PositionTweener::Apply(const Vec3& value) {
    if (auto* rect = Object().Get<RectTransform>()) {
        rect->SetAnchoredPosition(value);
    } else {
        Object().SetLocalPosition(value);
    }
}

void RotationTweener::Apply(const Vec3& value) {
    Object().SetLocalEuler(value);
}

}  // namespace Engine
