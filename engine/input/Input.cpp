/*
 * Collects touches, keys and text in next_ while readers see frame_, which changes only when
 * BeginFrame copies next_ into it. Input that arrives during a frame therefore shows from the next
 * one on. The on-screen stick is kept outside both, so LeftStick sees its present value.
 */
#include "engine/input/Input.h"

namespace Engine {

namespace {

/// A worn stick rests off its centre and stops short of its rim.
constexpr float kStickRest = 0.125f;
constexpr float kStickRim = 0.925f;

}  // namespace

bool Input::AnyFingerPressed() const {
    return std::ranges::any_of(frame_.fingerEvents, [](const FingerEvent& event) {
        return event.kind == FingerEvent::Kind::Down;
    });
}

Vec2 Input::LeftStick() const {
    // Stretches the usable range to 0 to 1: a push of 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5.
    const float real = InverseLerp(kStickRest, kStickRim, glm::length(frame_.gamepadStick));
    const float onScreen = Clamp01(glm::length(virtualStick_));
    // The stronger push wins and a tie goes to the on-screen stick. Only the direction comes from
    // the raw vector; its length is replaced.
    return real > onScreen ? Normalized(frame_.gamepadStick) * real
                           : Normalized(virtualStick_) * onScreen;
}

void Input::PressFinger(int finger, Vec2 position) {
    // A second press without a lift cancels the old touch first, so that no two touches share a
    // finger number.
    if (const Touch* neverLifted = FindTouch(finger)) {
        EndTouch(*neverLifted, FingerEvent::Kind::Cancel);
    }
    next_.touches.push_back({finger, position});
    next_.fingerEvents.push_back({FingerEvent::Kind::Down, finger, position});
}

void Input::MoveFinger(int finger, Vec2 position) {
    Touch* touch = FindTouch(finger);
    if (!touch || touch->position == position) return;
    touch->position = position;

    // A mouse reports far more often than frames come: a run of moves counts as one.
    for (auto event = next_.fingerEvents.rbegin(); event != next_.fingerEvents.rend(); ++event) {
        // Merging stops at a press, lift or cancel, which keeps the order of events. Moves of
        // fingers 1, 2, 1 leave two events, but a lift of 2 before the last move makes it a new
        // one.
        if (event->kind != FingerEvent::Kind::Move) break;
        if (event->finger != finger) continue;
        event->position = position;
        return;
    }
    next_.fingerEvents.push_back({FingerEvent::Kind::Move, finger, position});
}

void Input::LiftFinger(int finger, Vec2 position) {
    // Moves first, so that the lift is reported at its final position. A finger that is not down
    // is ignored by both steps.
    MoveFinger(finger, position);
    if (const Touch* touch = FindTouch(finger)) EndTouch(*touch, FingerEvent::Kind::Up);
}

void Input::PressKey(Key key) {
    // A repeat from a key that is held does not count as a new press.
    if (next_.held[Index(key)]) return;
    next_.held.set(Index(key));
    next_.pressed.set(Index(key));
}

void Input::ReleaseKey(Key key) {
    // Leaves pressed alone: a key tapped between two frames still shows as pressed in the next,
    // though no longer as held.
    next_.held.reset(Index(key));
}

void Input::LetGoOfAll() {
    while (!next_.touches.empty()) EndTouch(next_.touches.front(), FingerEvent::Kind::Cancel);
    next_.held.reset();
    next_.gamepadStick = {};
    virtualStick_ = {};
}

void Input::BeginFrame() {
    frame_ = next_;
    // What is held, touched or pushed carries over; events, presses and text last for one frame.
    next_.fingerEvents.clear();
    next_.pressed.reset();
    next_.text.clear();
}

Touch* Input::FindTouch(int finger) {
    const auto found = std::ranges::find(next_.touches, finger, &Touch::finger);
    return found == next_.touches.end() ? nullptr : &*found;
}

// Takes a copy, because callers pass an element of next_.touches, which the erasing below
// overwrites while it still compares finger numbers.
void Input::EndTouch(Touch touch, FingerEvent::Kind kind) {
    next_.fingerEvents.push_back({kind, touch.finger, touch.position});
    std::erase_if(next_.touches, [&](const Touch& other) { return other.finger == touch.finger; });
}

}  // namespace Engine
