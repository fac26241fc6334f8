/*
 * Presses a button with simulated fingers and checks its scale, place, material, sprite and
 * callbacks. The fixture loads a fresh canvas for each test, with a label that the button lists as
 * related and an icon inside it. Callbacks leave words in the journal, which show their order and,
 * through Timeline, their frame.
 */
#include "toolkit/buttons/JustButton.h"

#include "tests/toolkit/ToolkitTest.h"

using namespace Engine;
using Utilities::PivotForScale;

namespace {

class PushButton : public ToolkitTest {
protected:
    void SetUp() override {
        // Starts the application, without which no scene can be loaded.
        ToolkitTest::SetUp();
        LoadObjects(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
            {"name": "Label", "rect": {"size": 100}},
            {"name": "Button", "rect": {"size": 300},
             "components": [{"type": "Image"}, {"type": "JustButton", "mRelatedObjects": ["/Label"]}],
             "children": [{"name": "Icon", "rect": {"size": 50}}]}]})");
        button = Find<JustButton>("Button");
        button->AddClick(Noting("click"));
        Step();
    }

    Ref<JustButton> button;
};

TEST_F(PushButton, ItShrinksAboutItsPivotAndOtherwiseStaysWhereItWasPut) {
    // At rest the button covers 200 pixels each way from (540, 260); pressed, 0.95 of that is 190.
    // The 10 pixels go half to each side about a centred pivot, and all to the far side about an
    // edge: the top right pivot moves the lower left corner by 10 both ways.
    const std::pair<PivotForScale, Vec2> cases[] = {{PivotForScale::Bot, {545, 260}},
                                                    {PivotForScale::Center, {545, 265}},
                                                    {PivotForScale::TopRight, {550, 270}}};
    for (const auto& [pivot, pressedCorner] : cases) {
        button->mPivotForFX = pivot;
        Press(button->Object());
        EXPECT_THAT(button->rectTransform()->ScreenRect().min, IsNear(pressedCorner));
        // The label is not in the button, but shrinks along as a related object.
        EXPECT_EQ(Find("Label").LocalScale(), Vec3(0.95f));
        Lift();
        EXPECT_THAT(button->rectTransform()->ScreenRect().min, IsNear(Vec2(540, 260)));
        // A change of pivot must not shift the children.
        EXPECT_THAT(CenterOf(Find("Icon")), IsNear(Vec2(640, 360)));
        EXPECT_EQ(TakeNotes(), "click");
    }
}

TEST_F(PushButton, DisabledItIsGreyAndRunsOnlyItsInactiveAction) {
    button->SetEnable(false);
    EXPECT_EQ(button->imgMaterial(), ImageMaterial::Greyscale);
    EXPECT_FALSE(CanPress(button->Object()));

    // An inactive action makes the disabled button pressable again; otherwise the check inside
    // Press would fail.
    button->SetInactiveStateAction(Noting("inactive"));
    Press(button->Object());
    EXPECT_EQ(button->Object().LocalScale(), Vec3(0.95f));
    Lift();
    EXPECT_FALSE(button->Enabled());

    button->SetEnable(true);
    EXPECT_EQ(button->imgMaterial(), ImageMaterial::Plain);
    Tap(*button);
    // Both presses are in here, so the disabled one caused no click.
    EXPECT_EQ(TakeNotes(), "inactive click");
}

TEST_F(PushButton, SwappingSpritesTakesThePlaceOfGreyingAndOfComingToRest) {
    button->mImgSwapEnabled = true;
    button->mImgInactive = LoadAsset<Sprite>("sprites/ui/button_green.svg");
    // An odd scale that shows whether the button came to rest, as that would set it to 1.
    button->Object().SetLocalScale(Vec3(0.5f));
    button->SetEnable(false);
    EXPECT_EQ(button->img()->sprite, button->mImgInactive);
    EXPECT_EQ(button->imgMaterial(), ImageMaterial::Plain);
    EXPECT_EQ(button->Object().LocalScale(), Vec3(0.5f));
    button->SetEnable(true);
    EXPECT_EQ(button->Object().LocalScale(), Vec3(0.5f));

    // Without swapping, and for any button whose object comes or goes, it comes to rest.
    button->Object().SetActive(false);
    EXPECT_EQ(button->Object().LocalScale(), Vec3(1));
    button->Object().SetActive(true);
    button->mImgSwapEnabled = false;
    button->Object().SetLocalScale(Vec3(0.5f));
    button->SetEnable(false);
    EXPECT_EQ(button->Object().LocalScale(), Vec3(1));
}

TEST_F(PushButton, HoldingRepeatsFromHalfARealSecondUntilTheRelease) {
    // With game time stopped, only real time can bring on the repeats.
    Time::SetScale(0);
    button->holdButton = Noting("x");
    // The second round shows that a release starts the wait afresh.
    for (int i = 0; i < 2; ++i) {
        Press(button->Object());
        // Press has already stepped one frame, so the first "x" falls in the eighth: 8 / 16 = 0.5
        // s.
        EXPECT_EQ(Timeline(9), "......xxx");
        Lift();
        // The click was noted during Lift's own frame and is taken with the first frame here.
        EXPECT_EQ(Timeline(2), "click.");
    }

    button->SetInactiveStateAction(Noting("inactive"));
    Press(button->Object());
    // Disabled while held, the button drops the press: no repeat, click or inactive action
    // follows.
    button->SetEnable(false);
    Lift();
    EXPECT_EQ(Timeline(10), "..........");
}

}  // namespace
