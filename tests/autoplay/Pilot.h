#pragma once

#include <vector>

#include "tests/autoplay/Thumbs.h"

namespace Autoplay {

/// Flies the mosquito with the stick under the left thumb and the view under the right. Each call
/// is good for one frame.
class Pilot {
public:
    explicit Pilot(Thumbs& thumbs) : thumbs_(thumbs) {}

    /// Whether the stick is there to be pressed.
    static bool HasControls();

    /// Follows a route round furniture and dangers; true, and hovering, once within `reach`.
    bool FlyTo(const Vec3& goal, float reach);
    /// Looks along a direction, and flies there once the view allows it.
    void Head(const Vec3& direction);
    /// Swipes to turn the view.
    void Look(const Vec3& direction);
    /// Pushes the stick for a direction, as far as the view allows it.
    void Push(const Vec3& direction);

private:
    Thumbs& thumbs_;
    std::vector<Vec3> route_;
    Vec3 goal_;
    double plannedAt_ = -1;
    /// Where it last got to after being still, and when.
    Vec3 movedTo_;
    double movedAt_ = -1;
    int escapes_ = 0;
};

}  // namespace Autoplay
