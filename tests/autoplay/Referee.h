#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/GameData.h"
#include "tests/autoplay/CameraJudge.h"

namespace Autoplay {

/// Watches for what must never happen, whatever a player does.
class Referee {
public:
    /// Call after each frame. Throws `std::runtime_error`, saying what is wrong.
    void Check();
    /// What the camera showed, frame by frame.
    const CameraJudge& Camera() const { return camera_; }

private:
    void CheckPlaces();
    void CheckRecord();
    void CheckWayOn();

    /// The director of the scene whose room that is.
    Ref<Engine::Component> director_;
    Engine::Bounds room_;
    GameData before_;
    CameraJudge camera_;
    /// Without the time spent minimised, or lost to frames so long that the game slows down.
    double played_ = 0;
    double lastLookAt_ = 0;
    double nextLookAt_ = 0;
    double lastWayOn_ = 0;
};

}  // namespace Autoplay
