#pragma once

#include <array>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace Autoplay {

/// All that the automatic player can do to the game: two fingers on the screen, which come down
/// at most eight times a second. A thumb that is given nothing to do in a frame lifts.
class Thumbs {
public:
    enum Side { kLeft, kRight };

    /// Where a press would go to an interface object, as near as may be to a point or else to its
    /// middle; nothing when it is hidden, covered or switched off.
    static std::optional<Vec2> Reach(SceneObject& object, std::optional<Vec2> near = {});

    /// Taps with the right thumb as soon as that may; false when the object is out of reach.
    bool Tap(SceneObject& object);
    bool Tap(const Ref<Engine::Component>& button) { return button && Tap(button->Object()); }

    /// Puts a thumb on an area, or keeps it there; false while it is not down on it.
    bool Hold(Side side, SceneObject& area, const Vec2& near);
    /// For a player that knows only the screen: the same at a point, whatever it then reaches.
    /// True once the thumb has come down there; a thumb that is down lifts first.
    bool TapAt(const Vec2& point);
    bool HoldAt(Side side, const Vec2& point);
    /// The thumb stays on the screen.
    void Move(Side side, const Vec2& point);
    void Lift(Side side);

    Vec2 Position(Side side) const { return thumbs_[side].position; }
    Vec2 PressPosition(Side side) const { return thumbs_[side].pressPosition; }

    /// Call once a frame, after all else.
    void Rest();

private:
    struct Thumb {
        bool down = false;
        bool busy = false;
        Ref<SceneObject> area;
        Vec2 position;
        Vec2 pressPosition;
    };

    bool MayPress() const;
    void Press(Side side, const Vec2& point);

    std::array<Thumb, 2> thumbs_;
    double lastPress_ = -1;
};

}  // namespace Autoplay
