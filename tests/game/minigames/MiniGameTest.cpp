/*
 * Builds a small scene for the minigame tests, opens it and counts the mission progress reported
 * in it. A test calls OpenRoom first, then Use to fly to a prop and press the action button, and
 * CanFly tells when control is back with the player.
 */
#include "tests/game/minigames/MiniGameTest.h"

#include "game/level/Definite.h"
#include "game/props/ItemInteract.h"

using namespace Engine;
using namespace Velt;

void MiniGameTest::OpenRoom(std::string_view computer, std::string_view electric) {
    // The text passes through fmt, so doubled braces become single ones. The two plain pairs take
    // the computer's template and then the electric prop's name.
    constexpr auto kScene = R"({{"objects": [
      {{"name": "Core", "template": "templates/core.json"}},
      {{"name": "Room", "model": "models/rooms/bathroom_blue.glb"}},
      {{"name": "Mosquito", "template": "templates/mosquito.json", "at": "/spot_player"}},
      {{"name": "Human", "template": "templates/humans/otto.json", "at": "/spot_human"}},
      {{"name": "LineBox", "template": "templates/props/line_box.json", "at": "/spot_line_box"}},
      {{"name": "PhotoSpot", "template": "templates/props/photo_spot.json", "at": "/spot_photo"}},
      {{"name": "FuseBox", "template": "templates/props/fuse_box.json", "position": [-4, 5, -6]}},
      {{"name": "Computer", "template": "templates/props/{}.json", "position": [0, 5, -6],
        "rotation": [0, 30, 0]}},
      {{"name": "Level", "template": "templates/level.json", "set": {{
        "Director:MissionManager.listTargetIndicator": ["/Human", "/Human", "/Human", "/Human"],
        "Director:VeltManager.MisionLineElectric": "/{}",
        "Hud:UIController.electricPanel": "/FuseBox/WirePanel",
        "Hud:UIController.pipePanel": "/Computer/PipePanel"}}}}]}})";
    WriteAsset("scenes/MiniGames.json", fmt::format(kScene, computer, electric));
    SkipTutorial();
    Saved().level = Saved().currentLevel = 5;
    Open("MiniGames");
    // Counting starts after the scene is open, so the sums hold only what the test itself brings
    // about.
    progress.clear();
    const auto count = [this](const Payload& payload) {
        const auto& update = std::any_cast<const Definite::InputUpdateMision&>(payload);
        // A mission not seen before starts at zero, and repeated reports add up, which lets tests
        // notice a double one.
        progress[update.type_mision] += update.progress;
    };
    ManagerEvent::RegEvent(EventCMD::UPDATE_MISION, {kUnowned, count});
}

void MiniGameTest::Use(std::string_view prop) {
    const SceneObject& spot = *Find<ItemInteract>(prop).posAction;
    PlaceMosquito(spot.Position(), spot.Position() + spot.Forward());
    // The steps let the prop notice the mosquito before its button is tapped; the run afterwards
    // gives the minigame time to open.
    Step(3);
    Tap(*Hud().btnAction);
    Run(0.7s);
}

bool MiniGameTest::CanFly() {
    return !Player().isDoingCinematic && Shown(Hud().joyStick) && CanPress(*Hud().swipeArea);
}
