/*
 * Turns a finger or the held keys into a push of at most length one, moves the knob and feeds the
 * virtual stick. A pressing finger comes first, then one that merely rests on the knob, then the
 * keys. All of them end in Push, which acts only on a change.
 */
#include "engine/ui/OnScreenStick.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace Engine {
namespace {

Vec2 KeyPush(const Input& input) {
    const auto held = [&](Key letter, Key arrow) {
        return input.IsHeld(letter) || input.IsHeld(arrow) ? 1.0f : 0.0f;
    };
    // While text is being typed, the letter keys must not steer.
    if (input.wantsText) return {};
    return Normalized(Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                           held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace

void OnScreenStick::Describe(TypeBuilder<OnScreenStick>& type) {
    type.Field("range", &OnScreenStick::range);
}

float OnScreenStick::Reach() const {
    const SceneObject* parent = Object().Parent();
    // Drags are measured on the screen, so the range is scaled as the parent is, in whose space
    // the knob moves.
    return range * (parent ? parent->Scale().x : 1);
}

void OnScreenStick::HandlePress(const PointerEvent& event) {
    // The first finger keeps the stick until its release, and further presses are ignored.
    if (finger_) return;
    resting_.reset();
    finger_ = event.pointerId;
    Push({});
}

void OnScreenStick::HandleDrag(const PointerEvent& event) {
    if (finger_ != event.pointerId) return;
    Follow(event.position - event.pressPosition);
}

void OnScreenStick::Follow(const Vec2& way) {
    const float reach = Reach();
    // Dividing by the larger of the two limits the push. With a reach of 100, a drag of 50 gives
    // 0.5 and one of 300 gives 1.
    if (reach > 0) Push(way / std::max(reach, glm::length(way)));
}

void OnScreenStick::HandleRelease(const PointerEvent& event) {
    if (finger_ != event.pointerId) return;
    finger_.reset();
    Push({});
}

void OnScreenStick::OnActivated() {
    Service<Pointers>().JoinPress(*this);
}

/// A thumb that a player keeps on the stick while it is hidden or covered, as by a cut scene,
/// has had its press taken from it.
void OnScreenStick::TakeRestingFinger() {
    for (const Touch& touch : Service<Input>().Touches()) {
        if (!RectOf(*this).ContainsScreenPoint(touch.position)) continue;
        // Pointers number fingers differently from the input, hence the subtraction. For the same
        // reason `finger_` and `resting_` cannot be compared with each other.
        if (Service<Pointers>().Holds(touch.finger - kMouseFinger)) continue;
        resting_ = touch.finger;
        restingFrom_ = touch.position;
        return;
    }
}

void OnScreenStick::OnDeactivated() {
    finger_.reset();
    resting_.reset();
    // The input would otherwise keep the last push after the stick has gone.
    Push({});
}

void OnScreenStick::OnFrame() {
    if (!finger_ && !resting_) TakeRestingFinger();
    if (resting_) {
        const auto touches = Service<Input>().Touches();
        const auto touch = std::ranges::find(touches, *resting_, &Touch::finger);
        // Returning here keeps the keys from overriding the resting finger.
        if (touch != touches.end()) return Follow(touch->position - restingFrom_);
        resting_.reset();
        Push({});
    }
    if (!finger_) Push(KeyPush(Service<Input>()));
}

void OnScreenStick::Push(const Vec2& push) {
    if (push == push_) return;
    RectTransform& knob = RectOf(*this);
    // The rest position is taken anew whenever the knob leaves it, so a stick that was moved in
    // between returns to its new place. This must come before `push_` is overwritten.
    if (push_ == Vec2()) rest_ = knob.AnchoredPosition();
    push_ = push;
    knob.SetAnchoredPosition(rest_ + push * range);
    Service<Input>().SetVirtualStick(push);
}

}  // namespace Engine
