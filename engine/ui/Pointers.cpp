/*
 * Turns each frame's finger steps into calls on the handlers of whatever was pressed. A press
 * picks one object and fixes a list of its live handlers; later steps are matched to that list by
 * pointer id, so they no longer depend on what lies under the finger. Handlers are held by `Ref`
 * and checked before each call, since an earlier call may have hidden or destroyed them. Those
 * that are no longer live get their release early, before the first step and after each one.
 */
#include "engine/ui/Pointers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

using Handle = void (PointerHandler::*)(const PointerEvent&);

bool IsLiveHandler(const std::unique_ptr<Component>& component) {
    return component->IsLive() && dynamic_cast<PointerHandler*>(component.get());
}

// A destroyed handler is skipped, and one that is not live gets nothing but a release. What is
// sent to must derive from `PointerHandler`, also when it came through `JoinPress`, as the cast to
// a reference throws otherwise.
void Send(const Ref<Component>& handler, Handle handle, const PointerEvent& event) {
    if (!handler || (!handler->IsLive() && handle != &PointerHandler::HandleRelease)) return;
    Log::Guard(handler.Get(), [&] { (dynamic_cast<PointerHandler&>(*handler).*handle)(event); });
}

void Send(const std::vector<Ref<Component>>& handlers, Handle handle, const PointerEvent& event) {
    for (const Ref<Component>& handler : handlers) Send(handler, handle, event);
}

}  // namespace

SceneObject* Pointers::TargetAt(const Vec2& point) {
    const Graphic* graphic = Service<Canvases>().GraphicAt(point);
    SceneObject* object = graphic ? &graphic->Object() : nullptr;
    // An object without live handlers of its own passes the point up to its parent, so a label
    // inside a button finds the button.
    while (object && std::ranges::none_of(object->Components(), IsLiveHandler)) {
        object = object->Parent();
    }
    return object;
}

void Pointers::JoinPress(Component& handler) {
    if (pressing_) joining_.emplace_back(handler);
}

bool Pointers::Holds(int pointerId) const {
    return std::ranges::any_of(fingers_, [&](const Finger& finger) {
        return finger.event.pointerId == pointerId &&
               std::ranges::any_of(finger.handlers, [](const Ref<Component>& handler) {
                   return handler && handler->IsLive();
               });
    });
}

void Pointers::Dispatch() {
    ReleaseHidden();
    for (const FingerEvent& step : Service<Input>().FingerEvents()) {
        const int id = step.finger - kMouseFinger;
        const auto held = std::ranges::find_if(
            fingers_, [id](const Finger& finger) { return finger.event.pointerId == id; });
        // A finger whose press hit nothing was never stored, so its moves and its lifting end here
        // too.
        if (held == fingers_.end()) {
            if (step.kind == FingerEvent::Kind::Down) Press(id, step.position);
        } else if (step.kind == FingerEvent::Kind::Move) {
            Move(*held, step.position);
        } else {
            // The finger leaves the list before its handlers run, so `Holds` no longer counts it
            // during the release and the click. Any step but a move ends the hold, though only
            // `Up` can lead to a click.
            Finger finger = std::move(*held);
            fingers_.erase(held);
            finger.event.delta =
                step.position - std::exchange(finger.event.position, step.position);
            Release(std::move(finger), step.kind == FingerEvent::Kind::Up);
        }
        // The step just sent may have hidden a handler of any finger, and that one must hear of it
        // before the next step.
        ReleaseHidden();
    }
}

void Pointers::Press(int id, const Vec2& position) {
    SceneObject* target = TargetAt(position);
    // Stored even when nothing was hit: a press on empty space clears the selection, so the next
    // press on the same object selects it again.
    const bool newlySelected = std::exchange(selected_, target) != target;
    if (!target) return;
    Finger& finger = fingers_.emplace_back();
    finger.event = {.pointerId = id, .position = position, .pressPosition = position};
    finger.target = target;
    for (const auto& component : target->Components()) {
        if (IsLiveHandler(component)) finger.handlers.emplace_back(component.get());
    }
    if (newlySelected) Send(finger.handlers, &PointerHandler::HandleSelect, finger.event);

    // `JoinPress` is heard only while these calls run; handlers that join are gathered and served
    // after the loop, which keeps the list unchanged while it is walked.
    pressing_ = true;
    Send(finger.handlers, &PointerHandler::HandlePress, finger.event);
    pressing_ = false;
    for (const Ref<Component>& handler : std::exchange(joining_, {})) {
        if (!handler || !RectOf(*handler).ContainsScreenPoint(position)) continue;
        // One that is in the list already is not added again, or it would get each later event
        // twice.
        if (std::ranges::count(finger.handlers, handler) == 0) finger.handlers.push_back(handler);
        Send(handler, &PointerHandler::HandlePress, finger.event);
    }
}

void Pointers::Move(Finger& finger, const Vec2& position) {
    if (position == finger.event.position) return;
    finger.event.delta = position - std::exchange(finger.event.position, position);
    const bool inside = finger.target == TargetAt(position);
    // Sent once for each time the finger leaves: coming back sets `inside` again without an event.
    // Drags go on outside as well.
    if (std::exchange(finger.inside, inside) && !inside) {
        Send(finger.handlers, &PointerHandler::HandleExit, finger.event);
    }
    Send(finger.handlers, &PointerHandler::HandleDrag, finger.event);
}

// The target is tested for null because a destroyed one would otherwise equal the null that
// `TargetAt` gives over empty space, and count as clicked.
void Pointers::Release(Finger finger, bool lifted) {
    // Judged first: the release may change the look, and so the size, of what was pressed.
    const bool clicked =
        lifted && finger.target && finger.target == TargetAt(finger.event.position);
    Send(finger.handlers, &PointerHandler::HandleRelease, finger.event);
    // Handlers that the release has switched off are passed over by `Send`.
    if (clicked) Send(finger.handlers, &PointerHandler::HandleClick, finger.event);
}

void Pointers::ReleaseHidden() {
    for (Finger& finger : fingers_) {
        for (Ref<Component>& handler : finger.handlers) {
            if (!handler || handler->IsLive()) continue;
            // The entry is emptied before the call, so the handler gets no second release when the
            // finger is lifted. The finger itself stays in the list until then.
            Send(std::exchange(handler, nullptr), &PointerHandler::HandleRelease, finger.event);
        }
    }
}

}  // namespace Engine
