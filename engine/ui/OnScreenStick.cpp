#include "engine/ui/OnScreenStick.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace Engine {
namespace {

Vec2 KeyPush(const Input& input) {
    const auto held = [&](Key letter, Key arrow) {
        return input.IsHeld(letter) || input.IsHeld(arrow) ? 1.0f : 0.0f;
    };
    if (input.wantsText) return {};
    return Normalized(Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                           held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace

void OnScreenStick::Describe(TypeBuilder<OnScreenStick>& type) {
    type.Field("range", &OnScreenStick::range);
}

void OnScreenStick::HandlePress(const PointerEvent& event) {
    if (finger_) return;
    finger_ = event.pointerId;
    Push({});
}

void OnScreenStick::HandleDrag(const PointerEvent& event) {
    const SceneObject* parent = Object().Parent();
    const float reach = range * (parent ? parent->Scale().x : 1);
    if (finger_ != event.pointerId || reach <= 0) return;
    const Vec2 way = event.position - event.pressPosition;
    Push(way / std::max(reach, glm::length(way)));
}

void OnScreenStick::HandleRelease(const PointerEvent& event) {
    if (finger_ != event.pointerId) return;
    finger_.reset();
    Push({});
}

void OnScreenStick::OnActivated() {
    Service<Pointers>().JoinPress(*this);
}

void OnScreenStick::OnDeactivated() {
    finger_.reset();
    Push({});
}

void OnScreenStick::OnFrame() {
    if (!finger_) Push(KeyPush(Service<Input>()));
}

void OnScreenStick::Push(const Vec2& push) {
    if (push == push_) return;
    RectTransform& knob = RectOf(*this);
    if (push_ == Vec2()) rest_ = knob.AnchoredPosition();
    push_ = push;
    knob.SetAnchoredPosition(rest_ + push * range);
    Service<Input>().SetVirtualStick(push);
}

}  // namespace Engine
