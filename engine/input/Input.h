#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Engine {

/// Keys by their place on the keyboard, whatever is printed on them.
enum class Key { W, A, S, D, Q, E, C, Up, Down, Left, Right, Space, Escape, Return, Count };

/// The finger that the primary mouse button stands for. Real fingers count from 0.
inline constexpr int kMouseFinger = -1;

/// One step of a finger: a `Down`, any number of `Move`, and then always an `Up` or a `Cancel`.
struct FingerEvent {
    /// `Cancel` is a release that the player did not make, so it is no click.
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    int finger;
    /// Screen pixels from the bottom left.
    Vec2 position;
};

/// A finger that is down.
struct Touch {
    int finger;
    Vec2 position;
};

/// Fingers, keys and the stick: `Service<Input>()`. What is fed during one frame is read throughout
/// the next, so a press and a release between two frames are both seen.
class Input {
public:
    // Reading.

    /// This frame's, in the order in which they happened.
    std::span<const FingerEvent> FingerEvents() const { return frame_.fingerEvents; }
    /// The oldest first, the mouse among them.
    std::span<const Touch> Touches() const { return frame_.touches; }
    /// Whether a finger or the mouse button went down in this frame.
    bool AnyFingerPressed() const;

    bool IsHeld(Key key) const { return frame_.held[Index(key)]; }
    bool WasPressed(Key key) const { return frame_.pressed[Index(key)]; }

    /// This frame's text as UTF-8, with '\b' for each backspace and '\n' for enter.
    const std::string& TypedText() const { return frame_.text; }
    /// Set while a text field is being edited: a window delivers text only then, and a phone shows
    /// its keyboard.
    bool wantsText = false;

    /// The real or the virtual stick, whichever is pushed further; at most 1 long.
    Vec2 LeftStick() const;
    /// For the on-screen stick. It takes effect at once.
    void SetVirtualStick(Vec2 value) { virtualStick_ = value; }

    // Feeding.

    void PressFinger(int finger, Vec2 position);
    /// Does nothing for a finger that is not down, as a hovering mouse.
    void MoveFinger(int finger, Vec2 position);
    void LiftFinger(int finger, Vec2 position);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string_view text) { next_.text += text; }
    void SetGamepadStick(Vec2 value) { next_.gamepadStick = value; }
    /// Cancels the fingers, releases the keys and centres the sticks.
    void LetGoOfAll();

    /// Makes what was fed since the last call the input of this frame.
    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    struct State {
        std::vector<FingerEvent> fingerEvents;
        std::vector<Touch> touches;
        Keys held;
        Keys pressed;
        std::string text;
        Vec2 gamepadStick;
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    Touch* FindTouch(int finger);
    void EndTouch(Touch touch, FingerEvent::Kind kind);

    State frame_;
    State next_;
    Vec2 virtualStick_;
};

}  // namespace Engine
