/*
 * Turns a touch into the vector `input`: a press puts the base under the finger, a drag measures
 * the offset from `joyPos`, and a release zeroes `input` and returns base and knob to rest. The
 * resting place is the one noted in `OnStarted`.
 */
#include "game/controls/FloatingJS.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

void FloatingJS::Describe(TypeBuilder<FloatingJS>& type) {
    type.Field("background", &FloatingJS::background)
        .Field("handle", &FloatingJS::handle)
        .Field("handleLimit", &FloatingJS::handleLimit);
}

void FloatingJS::OnStarted() {
    originalPos = background->AnchoredPosition();
}

void FloatingJS::HandlePress(const PointerEvent& event) {
    background->Object().SetActive(true);
    HandleDrag(event);
    joyPos = event.position;
    background->Object().SetPosition({joyPos, 0});
    handle->SetAnchoredPosition({});
}

void FloatingJS::HandleDrag(const PointerEvent& event) {
    const Vec2 offset = event.position - joyPos;
    const float radius = background->Size().x / 2;
    // Inside the radius the input grows evenly: with a radius of 50, an offset of (30, 0) gives
    // (0.6, 0). Farther out only the direction counts. A base of zero width takes the second
    // branch, so nothing is divided by zero.
    input = glm::length(offset) < radius ? offset / radius : Normalized(offset);
    handle->SetAnchoredPosition(input * radius * handleLimit);
}

void FloatingJS::HandleRelease(const PointerEvent&) {
    background->SetAnchoredPosition(originalPos);
    input = {};
    handle->SetAnchoredPosition({});
}
