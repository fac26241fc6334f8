/*
 * Turns wishes to tap or hold into finger presses, moves and lifts on the input service. The first
 * call in a frame to tap or hold with a thumb claims it through its busy flag, and later ones in
 * that frame cannot move it on. Rest then lifts the unclaimed thumbs and clears the flags, so it
 * has to run last. A press and its lift fall in different frames, and both thumbs share one limit
 * on how often they press.
 */
#include "tests/autoplay/Thumbs.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace Autoplay {
namespace {

constexpr double kSecondsPerPress = 1.0 / 8;
constexpr int kSamples = 5;

bool IsOnScreen(const Vec2& point) {
    return Rect{{}, Service<Screen>().Size()}.Contains(point);
}

// The object must itself be the target found at the point, so one covered there by another does
// not count.
bool Hits(const Vec2& point, const SceneObject& object) {
    return IsOnScreen(point) && Pointers::TargetAt(point) == &object;
}

bool IsTouching(int finger) {
    return std::ranges::count(Service<Input>().Touches(), finger, &Touch::finger) > 0;
}

}  // namespace

std::optional<Vec2> Thumbs::Reach(SceneObject& object, std::optional<Vec2> near) {
    if (!object.IsActiveInHierarchy()) return {};
    const Rect rect = object.Require<RectTransform>().ScreenRect();
    const Vec2 wanted = near.value_or(rect.Center());
    if (Hits(wanted, object)) return wanted;

    std::optional<Vec2> best;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        // Samples the middles of a 5 by 5 grid: i = 7 is column 2, row 1, which lies at 0.5 of the
        // width and 0.3 of the height.
        const Vec2 point =
            rect.min + rect.Size() * (Vec2(i % kSamples, i / kSamples) + 0.5f) / float{kSamples};
        if (best && glm::distance(*best, wanted) <= glm::distance(point, wanted)) continue;
        if (Hits(point, object)) best = point;
    }
    return best;
}

bool Thumbs::Tap(SceneObject& object) {
    const std::optional<Vec2> point = Reach(object);
    if (!point) return false;
    // True here means only that the object is in reach; the thumb may be taken, or still waiting
    // to press.
    if (std::exchange(thumbs_[kRight].busy, true)) return true;
    if (thumbs_[kRight].down) {
        Lift(kRight);
    } else if (MayPress()) {
        Press(kRight, *point);
    }
    return true;
}

bool Thumbs::Hold(Side side, SceneObject& area, const Vec2& near) {
    Thumb& thumb = thumbs_[side];
    if (std::exchange(thumb.busy, true)) return false;
    if (thumb.down) {
        // Losing the focus takes every finger off the screen, and a window may shrink from under
        // it.
        if (thumb.area == &area && area.IsActiveInHierarchy() && IsTouching(side) &&
            IsOnScreen(thumb.pressPosition)) {
            // Reached only in a frame after the press, so the caller can move the thumb from here
            // on.
            return true;
        }
        Lift(side);
    } else if (const auto point = MayPress() ? Reach(area, near) : std::nullopt) {
        Press(side, *point);
        // Only this sets an area, so a thumb put down by a tap or at a bare point is lifted before
        // it can hold one.
        thumb.area = area;
    }
    return false;
}

bool Thumbs::TapAt(const Vec2& point) {
    if (std::exchange(thumbs_[kRight].busy, true)) return false;
    if (thumbs_[kRight].down) {
        Lift(kRight);
        return false;
    }
    if (!MayPress() || !IsOnScreen(point)) return false;
    Press(kRight, point);
    return true;
}

bool Thumbs::HoldAt(Side side, const Vec2& point) {
    Thumb& thumb = thumbs_[side];
    if (std::exchange(thumb.busy, true)) return false;
    if (thumb.down) {
        // The point is not compared: a thumb already down stays where it is, even if another point
        // is now asked for.
        if (IsTouching(side) && IsOnScreen(thumb.pressPosition)) return true;
        Lift(side);
    } else if (MayPress() && IsOnScreen(point)) {
        Press(side, point);
    }
    return false;
}

void Thumbs::Move(Side side, const Vec2& point) {
    thumbs_[side].position = glm::clamp(point, Vec2(0), Service<Screen>().Size());
    Service<Input>().MoveFinger(side, Position(side));
}

void Thumbs::Lift(Side side) {
    thumbs_[side].area = nullptr;
    if (std::exchange(thumbs_[side].down, false)) Service<Input>().LiftFinger(side, Position(side));
}

void Thumbs::Rest() {
    for (const Side side : {kLeft, kRight}) {
        if (!std::exchange(thumbs_[side].busy, false)) Lift(side);
    }
}

bool Thumbs::MayPress() const {
    // With a press at 2.0 seconds, the next may come at 2.125, whichever thumb makes it.
    return Time::Reached(Time::UnscaledNow(), lastPress_ + kSecondsPerPress);
}

void Thumbs::Press(Side side, const Vec2& point) {
    Thumb& thumb = thumbs_[side];
    thumb.down = true;
    thumb.position = thumb.pressPosition = point;
    lastPress_ = Time::UnscaledNow();
    Service<Input>().PressFinger(side, point);
}

}  // namespace Autoplay
