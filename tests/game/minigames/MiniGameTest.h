#pragma once

#include <map>

#include "tests/game/GameTest.h"

/// The blue bathroom with all four mini-games in it, and missions that none of them finishes alone.
class MiniGameTest : public GameTest {
protected:
    /// `computer` names the template of the computer, and `electric` the prop of the mission.
    void OpenRoom(std::string_view computer = "computer", std::string_view electric = "LineBox");
    /// Flies to a prop and presses the action button.
    void Use(std::string_view prop);
    static bool CanFly();

    /// What has been reported, by mission.
    std::map<int, int> progress;
};
