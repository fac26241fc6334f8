#pragma once

#include <optional>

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
    /// How many levels were won: each with every mission done, opening the next only when it was
    /// the highest, and paying the reward of its row when claimed.
    int Wins() const { return wins_; }
    /// What the camera showed, frame by frame.
    const CameraJudge& Camera() const { return camera_; }

private:
    struct Win {
        int level;
        int coins;
        int blood;
    };

    void CheckPlaces();
    void CheckWin();
    void CheckRecord();
    void CheckWayOn();

    /// The director of the scene whose room that is.
    Ref<Engine::Component> director_;
    Engine::Bounds room_;
    GameData before_;
    /// The highest level open before the one that is played was won.
    int reached_ = 0;
    /// The balances before the claim of the win that is shown.
    std::optional<Win> win_;
    int wins_ = 0;
    CameraJudge camera_;
    /// Without the time spent minimised, or lost to frames so long that the game slows down.
    double played_ = 0;
    double lastLookAt_ = 0;
    double nextLookAt_ = 0;
    double lastWayOn_ = 0;
};

}  // namespace Autoplay
