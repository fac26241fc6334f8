#pragma once

#include "tests/autoplay/Pilot.h"

namespace Autoplay {

/// Fights a human: it circles out of reach, throws the first item of the bar, and stings last.
class Fighter {
public:
    Fighter(Thumbs& thumbs, Pilot& pilot) : thumbs_(thumbs), pilot_(pilot) {}

    void Fight();

private:
    void TakeItem();
    Vec3 Dodge();

    Thumbs& thumbs_;
    Pilot& pilot_;
    Vec3 course_;
    double courseSetAt_ = -1;
    Vec2 barPosition_;
};

}  // namespace Autoplay
