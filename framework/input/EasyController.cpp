/*
 * Shows a touch stick on top of `EasyTouch`: a press moves the background under the pointer, a
 * drag places and turns the knob, and a release puts the background back at its starting place.
 */
#include "framework/input/EasyController.h"

namespace Kavo {

namespace {

constexpr float kDeadZonePixels = 50;
/// As a part of the background's width.
constexpr float kKnobReach = 0.35f;

}  // namespace

void EasyController::Describe(Engine::TypeBuilder<EasyController>& type) {
    type.Field("rectBG", &EasyController::rectBG)
        .Field("transControl", &EasyController::transControl);
}

void EasyController::OnStarted() {
    if (rectBG) defaultPos_ = rectBG->Object().LocalPosition();
}

void EasyController::HandlePress(const Engine::PointerEvent& e) {
    EasyTouch::HandlePress(e);
    // Divides by the object's scale, as the background is placed in local units.
    MoveTo({e.position / Vec2(Object().Scale()), 0});
}

void EasyController::HandleDrag(const Engine::PointerEvent& e) {
    if (!IsTouch) return;
    EasyTouch::HandleDrag(e);
    // Within the dead zone the knob keeps its last place and angle.
    if (!transControl || glm::length(V) <= kDeadZonePixels) return;
    // Only the direction counts beyond the dead zone: on a background 200 wide, the knob sits 70
    // from the centre.
    transControl->SetLocalPosition(Engine::Normalized(V) * (rectBG->Size().x * kKnobReach));
    transControl->SetEuler({0, 0, glm::degrees(std::atan2(V.y, V.x))});
}

void EasyController::HandleRelease(const Engine::PointerEvent& e) {
    EasyTouch::HandleRelease(e);
    MoveTo(defaultPos_);
}

void EasyController::MoveTo(const Vec3& bgPos) {
    if (rectBG) rectBG->Object().SetLocalPosition(bgPos);
    if (transControl) transControl->SetLocalPosition({});
}

}  // namespace Kavo
