/*
 * Turns pointer events into vectors for listeners: a press sets the origin, and a drag is measured
 * both from there and from the previous event.
 */
#include "framework/input/EasyTouch.h"

namespace Kavo {

void EasyTouch::HandlePress(const Engine::PointerEvent& e) {
    IsTouch = true;
    StartPos = currentPos = lastPos = {e.position, 0};
    OnEventTouch(StartPos);
}

void EasyTouch::HandleDrag(const Engine::PointerEvent& e) {
    if (!IsTouch) return;
    pointerEventData = e;
    currentPos = {e.position, 0};
    D = currentPos - lastPos;
    V = currentPos - StartPos;
    OnEventDragV(V);
    OnEventDragD(D);
    OnEventDrag();
    // Updated last, as D needs the previous position: after a press at x 10, drags to 14 and 15
    // give D 4, then 1, and V 4, then 5.
    lastPos = currentPos;
}

void EasyTouch::HandleRelease(const Engine::PointerEvent& e) {
    OnEventRelease({e.position, 0});
    IsTouch = false;
}

}  // namespace Kavo
