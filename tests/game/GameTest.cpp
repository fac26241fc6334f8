/*
 * Drives the real scenes for the tests of the game. Helpers set the record, load a scene and step
 * it until it has settled, then place the mosquito or tap controls as a player would. They reach
 * the game through its own singletons, which belong to the open scene, so a scene must be open
 * before the helpers that place, tap or fight are called.
 */
#include "tests/game/GameTest.h"

#include "engine/cameras/FreeLookRig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/driver/ManagerGame.h"
#include "game/GameTypes.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/combat/CombatPanel.h"
#include "game/data/Flags.h"
#include "game/level/Definite.h"
#include "game/level/VeltManager.h"
#include "game/player/SuckPanel.h"
#include "game/screens/LoadScene.h"
#include "game/screens/PopUpLose.h"

using namespace Engine;
using namespace Velt;

void GameTest::Register(TypeRegistry& types) {
    Velt::RegisterTypes(types);
}

void GameTest::Open(const std::string& scene) {
    // Saving comes before the load, so that what a test has just changed in Saved() is stored when
    // the scene starts.
    DataUseInGame::SaveData();
    Kavo::ManagerGame::Clear();
    Service<Scenes>().LoadNow(scene);
    Step(10);
}

void GameTest::OpenLevel(int level) {
    SkipTutorial();
    Saved().level = Saved().currentLevel = level;
    Open(Definite::nameScenesGamePlay.at(static_cast<size_t>(level - 1)));
}

void GameTest::SkipTutorial() {
    for (const auto flag : Flags::kAll) Flags::Set(flag);
}

bool GameTest::ArriveIn(std::string_view scene) {
    return RunUntil(
        [&] { return Service<Scenes>().ActiveName() == scene && !LoadScene::ins->IsSwitching(); });
}

NPCBase& GameTest::Human() {
    return *VeltManager::ins->NPC;
}

void GameTest::PlaceMosquito(const Vec3& position, const Vec3& lookingAt) {
    const float heading = Heading(lookingAt - position);
    Player().Object().SetPosition(position);
    Player().Object().SetEuler({0, heading, 0});
    CameraSwipeController& swipe = *CameraSwipeController::instance;
    // All three angles are set at once. If one kept its old value, the camera would go on swinging
    // towards it after the mosquito is placed.
    swipe.freeLookCamera->xAxis = swipe.currentXAxis = swipe.targetXAxis = heading;
}

void GameTest::HoverAt(std::string_view path, const Vec3& local) {
    const SceneObject& object = Find(path);
    PlaceMosquito(object.PointToWorld(local), object.Position());
    Step(3);
}

// Turning the mosquito moves the camera behind it, which shifts the point again, so the heading is
// corrected six times, with 20 frames for the camera to follow each time.
void GameTest::HoverSeeing(const Vec3& place, const Vec3& point, float offCentre) {
    PlaceMosquito(place, point);
    for (int tries = 0; tries < 6; ++tries) {
        Step(20);
        // Adds the error to the heading. At heading 10, with the point 25 to the right and 5
        // wanted, the new heading is 30, and the point then stands about 5 to the right.
        const float heading = Heading(Player().Object().Forward()) + OffCentre(point) - offCentre;
        const float radians = glm::radians(heading);
        PlaceMosquito(place, place + Vec3(std::sin(radians), 0, std::cos(radians)));
    }
    Step(20);
}

float GameTest::OffCentre(const Vec3& point) {
    const SceneObject& eye = Hud().GetMainCamera().Object();
    return DeltaAngle(Heading(eye.Forward()), Heading(point - eye.Position()));
}

void GameTest::FaceTheHuman(float height, float distance) {
    const Vec3 feet = Human().Object().Position();
    // The open side is taken to be towards the origin. Within 1 of it that direction means little,
    // so a fixed one is used. For feet at (4, 0, 0) the defaults put the mosquito at (1, 2.5, 0).
    const Vec3 inwards = glm::length(feet) > 1 ? Normalized(-feet) : -kForward;
    PlaceMosquito(feet + inwards * distance + kUp * height, feet);
    Step(3);
}

void GameTest::Suck() {
    FaceTheHuman();
    Tap(*Hud().btnAction);
    ASSERT_TRUE(Player().isAttached);
    // The limit of 100 taps turns a bar that never fills into a failed assertion instead of an
    // endless loop.
    for (int tap = 0; tap < 100 && Player().isAttached; ++tap) {
        Step(3);
        Tap(*Hud().suckPanel->btnTap);
    }
    ASSERT_FALSE(Player().isAttached);
}

void GameTest::ProvokeFight() {
    ASSERT_TRUE(RunUntil([] { return Shown(Hud().combatPanel); }, 15s));
    Run(0.6s);
}

void GameTest::Die() {
    while (!Player().isDead) Player().LoseHeart();
    Run(2.6s);
}

void GameTest::Revive() {
    Tap(*UIGamePlay::ins->popUpLose->btnRevive);
}
