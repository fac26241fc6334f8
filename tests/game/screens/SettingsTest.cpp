/*
 * Opens the settings over a running level and checks the pause, the saved data and the sensitivity
 * slider. Pause taps the button in the level's interface and gives the popup half a second to
 * open. The popup and slider are fetched through the live interface on each call, so they can be
 * used again after a restart. Where saving matters, the data is loaded again before it is
 * compared.
 */
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/level/Definite.h"
#include "game/screens/CustomSlider.h"
#include "game/screens/PopUpSetting.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

class SettingsPopup : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenLevel(1);
    }

    void Pause() {
        Tap(*UIGamePlay::ins->btnSetting);
        Run(0.5s);
    }
    static PopUpSetting& Popup() { return *UIGamePlay::ins->popUpSetting; }
    static CustomSlider& Slider() { return *Popup().Object().GetInChildren<CustomSlider>(); }
};

TEST_F(SettingsPopup, TheLevelStandsStillUntilItIsClosedInAnyWay) {
    for (const char* closer : {"Close", "Continue"}) {
        SCOPED_TRACE(closer);
        Pause();
        const double pausedAt = Time::Now();
        const Vec3 human = Human().Object().Position();
        Run(2s);
        // The game clock must not have moved at all during the two seconds, so the comparison is
        // exact.
        EXPECT_EQ(Time::Now(), pausedAt);
        EXPECT_THAT(Human().Object().Position(), IsNear(human));
        EXPECT_FALSE(CanPress(Hud().btnSpeedUp->Object()));

        Tap(*Popup().Object().Find(closer));
        Run(0.5s);
        EXPECT_GT(Time::Now(), pausedAt);
        EXPECT_TRUE(CanPress(Hud().btnSpeedUp->Object()));
    }
}

TEST_F(SettingsPopup, OpeningAndClosingItChangesNothingSaved) {
    // The defaults do not lie at one point of the slider, so showing them must not move them.
    const std::string before = ToJson(Saved());
    const float turning = CameraSwipeController::instance->horizontalSensitivity;
    Pause();
    Tap(*Popup().Object().Find("Close"));
    Run(0.5s);
    // Loading again makes the comparison look at what was stored, not at values still in memory.
    DataUseInGame::LoadData();
    EXPECT_EQ(ToJson(Saved()), before);
    EXPECT_EQ(CameraSwipeController::instance->horizontalSensitivity, turning);
}

TEST_F(SettingsPopup, HomeLeavesAPausedLevel) {
    Pause();
    Tap(*Popup().btnHome);
    EXPECT_TRUE(ArriveIn(Definite::nameSceneHome));
}

TEST_F(SettingsPopup, TheSliderFollowsTheFingerTakesEffectAtOnceAndIsRemembered) {
    Pause();
    const float width = Slider().background->ScreenRect().Size().x;
    Press(CenterOf(Slider().background->Object()));
    // The finger starts in the middle and moves a full width, ending half a width past the right
    // end.
    Drag({width, 0});
    EXPECT_FLOAT_EQ(Saved().horizontalSensitivity, 0.5f) << "it stops at its end";
    // The knob follows the finger's place, not the stopped knob: 1 - 0.75 leaves the finger a
    // quarter width right of the middle, three quarters along. A move counted from the end would
    // give one quarter.
    Drag({-0.75f * width, 0});
    Lift();
    EXPECT_NEAR(CameraSwipeController::instance->horizontalSensitivity, 0.3875f, 1e-3f);
    EXPECT_NEAR(CameraSwipeController::instance->verticalSensitivity, 0.00115f, 1e-5f);
    const Vec2 knob = CenterOf(Slider().handle->Object());
    EXPECT_NEAR(knob.x, CenterOf(Slider().background->Object()).x + width / 4, width / 20);

    Restart();
    DataUseInGame::LoadData();
    OpenLevel(1);
    Pause();
    // After the restart the knob's place has to be worked out from the saved value, to within a
    // pixel.
    EXPECT_THAT(CenterOf(Slider().handle->Object()), IsNear(knob, 1));
}

}  // namespace
