/*
 * Drives the title screen: the play button, the switch to another scene behind a curtain, and the
 * settings. The fixture opens the title, and PressPlay waits for the button to become usable
 * before tapping it. Most tests then follow the switch to the scene it should reach, or check that
 * it stays where it is.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasPainter.h"
#include "game/data/Flags.h"
#include "game/level/Definite.h"
#include "game/screens/LoadScene.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/UIHome.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

class Title : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Open("Title");
    }

    static SceneObject& PlayButton() { return UIHome::ins->btnStart->Object(); }

    void PressPlay() {
        // A failed ASSERT leaves this helper but not the test that called it, so callers check
        // where they arrive for themselves.
        ASSERT_TRUE(RunUntil([] { return CanPress(PlayButton()); }, 3s));
        Tap(PlayButton());
    }
};

// Runs on a platform that draws offscreen, so that the painter's store of pictures can be
// examined.
class TitleWithPixels : public Title {
    std::unique_ptr<Platform> MakePlatform() override {
        return std::make_unique<OffscreenPlatform>(320, 180);
    }
};

TEST_F(TitleWithPixels, TheCurtainOfASwitchIsMadeBeforeItIsNeeded) {
    const Pictures& pictures = Service<CanvasPainter>().GetPictures();
    Step(2);
    EXPECT_TRUE(pictures.Has("sprites/ui/wipe.svg"));
    EXPECT_TRUE(pictures.Has("sprites/cutout/whole_happy.svg"));
    // The pictures must exist although the curtain is still inactive after these two steps;
    // otherwise they would have to be made in the middle of a switch.
    EXPECT_FALSE(LoadScene::ins->_animator->Object().IsActive());
}

TEST_F(Title, PlayLeadsToTheFirstLevelOnceAndToTheBaseRoomEverAfter) {
    EXPECT_FALSE(CanPress(PlayButton())) << "while the bar fills";
    PressPlay();
    ASSERT_TRUE(ArriveIn(Definite::nameScenesGamePlay.front()));

    // The restart keeps the save, so the second press on play is that of a returning player.
    Restart();
    Open("Title");
    PressPlay();
    EXPECT_TRUE(ArriveIn(Definite::nameSceneHome));
}

TEST_F(Title, TheFirstRoomGetsTheFirstLevelsMissionsWhateverTheSaveSays) {
    Saved().level = Saved().currentLevel = 4;
    DataUseInGame::SaveData();
    PressPlay();
    ASSERT_TRUE(ArriveIn(Definite::nameScenesGamePlay.front()));
    // The level being played is set back to 1, while the progress of 4 is kept.
    EXPECT_EQ(Saved().currentLevel, 1);
    EXPECT_EQ(Saved().level, 4);
}

TEST_F(Title, ASwitchBlocksTheScreenAndIgnoresASecondOne) {
    PressPlay();
    EXPECT_FALSE(CanPress(PlayButton()));
    Run(0.5s);
    bool called = false;
    // Asks for a second switch half a second into the first. Its callback must not run, now or
    // later, which is why the test goes on for three more seconds after arriving.
    LoadScene::ins->Load("Title", {LoadScene::ins.Get(), [&] { called = true; }});

    ASSERT_TRUE(ArriveIn(Definite::nameScenesGamePlay.front()));
    Run(3s);
    EXPECT_FALSE(called);
    EXPECT_EQ(Service<Scenes>().ActiveName(), Definite::nameScenesGamePlay.front());
    EXPECT_FALSE(Shown(LoadScene::ins->_animator));
    EXPECT_TRUE(CanPress(UIGamePlay::ins->btnSetting->Object()));
}

TEST_F(Title, ASwitchWithoutANameCallsBackUnderTheCurtainAndStays) {
    const Ref<UIHome> home = UIHome::ins;
    // Stays false if the callback never runs as well as if it runs with the screen uncovered, so
    // one check covers both.
    bool covered = false;
    LoadScene::ins->Load("", {home.Get(), [&] { covered = Shown(LoadScene::ins->imgBlock); }});
    Run(3.5s);
    EXPECT_TRUE(covered);
    ASSERT_TRUE(home);
    EXPECT_TRUE(CanPress(PlayButton()));
}

TEST_F(Title, ItsSettingsOfferNoWayHomeAndCloseOnATapBesideThem) {
    Run(2s);
    Tap(*UIHome::ins->btnSetting);
    Run(0.5s);
    EXPECT_FALSE(Shown(UIHome::ins->popUpSetting->btnHome));
    EXPECT_FALSE(CanPress(PlayButton()));

    // A twentieth of the screen from the corner lies beside the popup.
    Tap(Service<Screen>().Size() * 0.05f);
    Run(0.5s);
    EXPECT_TRUE(CanPress(PlayButton()));
}

}  // namespace
