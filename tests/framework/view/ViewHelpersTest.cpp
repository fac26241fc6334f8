/*
 * Checks small components that move, scale, fade or label objects, and the cameras that watch
 * them. Each test builds its objects, lets a stated time pass and compares the result with a value
 * worked out by hand. The tolerances allow for a frame more or less where the motion is
 * continuous.
 */
#include "engine/render/Camera.h"
#include "framework/driver/ManagerGame.h"
#include "framework/view/EasyTransform.h"
#include "framework/view/PlayerUI.h"
#include "framework/view/ProgressShow.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Engine;
using namespace Kavo;
using ViewHelpersTest = FrameworkTest;

TEST_F(ViewHelpersTest, ScaleAndFadeGoToAndFroAndOnlyTheSpinMustHeedTheTimeScale) {
    LoadObjects(R"({"name": "Star", "scale": 2, "components": [{"type": "CanvasGroup"},
        {"type": "EasyTransform", "IsTimeScale": false, "UpdateType": "FIXED_UPDATE", "IsScale": true,
         "ScaleTo": 4, "IsFade": true, "FadeTime": 2, "Rotate": [0, 0, 45]}]},
      {"name": "Bare", "components": [{"type": "EasyTransform", "IsFade": true}]})");
    ManagerGame::TIME_SCALE() = 0;
    Step();
    // Taken after the first frame and compared later: the spin must stand still at a time scale of
    // 0 although the component is told to ignore it.
    const Vec3 up = Find("Star").Up();
    Run(1.25s);
    EXPECT_THAT(Find("Star").LocalScale(), IsNear(Vec3(3.5f), 0.1f));
    // The fade takes 2 seconds from 1 to 0, so 1.25 seconds leave 1 - 0.625 = 0.375.
    EXPECT_NEAR(Find<CanvasGroup>("Star").alpha, 0.375f, 0.02f);
    EXPECT_THAT(Find("Star").Up(), IsNear(up));
    // There is no canvas group to fade here, so the component switches the fade off.
    EXPECT_FALSE(Find<EasyTransform>("Bare").IsFade);
}

TEST_F(ViewHelpersTest, ASpinAboutXGoesAllTheWayRound) {
    auto& wheel = Make<EasyTransform>();
    wheel.Rotate = {90, 0, 0};
    Step();
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A quarter turn about X brings the forward axis to where down was. Taking the direction
        // anew each time keeps small errors from adding up over the turn, which passes through
        // both vertical poses.
        const Vec3 down = -wheel.Object().Up();
        Run(1s);
        EXPECT_THAT(wheel.Object().Forward(), IsNear(down, 0.01f));
    }
}

TEST_F(ViewHelpersTest, ASideCameraFitsTheWidthAndFollowsAtALimitedSpeed) {
    LoadObjects(R"({"name": "Hero", "position": [59, 1, 0], "rotation": [0, 90, 0]},
        {"name": "Eye", "components": [{"type": "Camera"}, {"type": "CameraResize"},
                                       {"type": "CameraFollow2D", "target": "/Hero"}]})");
    Run(1s);
    // The first second covers 40 units. The next could cover as many but ends at 60, one unit past
    // the hero on the side it faces, and the height of the hero is not followed.
    EXPECT_THAT(Find("Eye").Position(), IsNear(Vec3(40, 0, 0)));
    Run(1s);
    EXPECT_THAT(Find("Eye").Position(), IsNear(Vec3(60, 0, 0)));
    EXPECT_FLOAT_EQ(Find<Camera>("Eye").orthographicSize, 5.4f);
}

TEST_F(ViewHelpersTest, ProgressArrivesOnceEvenWhenItsStepsAreLostInRounding) {
    auto& progress = Make<ProgressShow>();
    float shown = -1;
    int arrivals = 0;
    progress.Init(0, {&progress, [&](float value) { shown = value; }},
                  {&progress, [&] { ++arrivals; }});
    progress.SetTargetValue(120);
    // 120 in one second is 2 a frame, so 59 frames show 118 and the next one arrives. The frames
    // after that must not report it again.
    Step(59);
    EXPECT_EQ(shown, 118);
    EXPECT_EQ(arrivals, 0);
    Step(5);
    EXPECT_EQ(arrivals, 1);

    progress.Init(1e6f);
    // Near a million, neighbouring floats lie 0.0625 apart, so a step of 1/60 rounds away to
    // nothing. The value must still arrive when the second is over.
    progress.SetTargetValue(1e6f + 1);
    Step(61);
    EXPECT_EQ(progress.CurrentValue, 1e6f + 1);
}

TEST_F(ViewHelpersTest, ANameTagFollowsItsPlayerInCapitals) {
    LoadObjects(R"({"name": "Hero", "position": [1, 2, 3]}, {"name": "Tag", "components": [
        {"type": "Text"}, {"type": "PlayerUI", "txtName": "."},
        {"type": "EasyTransform", "FollowTargetOffset": [0, 1, 0]}]})");
    Find<PlayerUI>("Tag").Init(Find("Hero"), "Zoë 7");
    Step();
    // The capitals must reach beyond ASCII, as the ë shows.
    EXPECT_EQ(Find<Text>("Tag").GetText(), "ZOË 7");
    EXPECT_EQ(Find("Tag").Position(), Vec3(1, 3, 3));
}

TEST_F(ViewHelpersTest, CopiesOfOneAnimationDoNotMoveInStep) {
    // Rest holds the scale at 1 and Grow runs from 2 to 3 over nine seconds. A scale above 2 thus
    // proves that Grow is playing, and two unequal scales after the same frames prove different
    // starting points.
    WriteAsset("machine.json", R"({"layers": [{"default": "Rest",
        "states": [{"name": "Rest"}, {"name": "Grow"}]}],
        "clips": {"Rest": {":scale": [[0, 1], [1, 1]]}, "Grow": {":scale": [[0, 2], [9, 3]]}}})");
    WriteAsset("plant.json", R"({"name": "Plant", "components": [
        {"type": "Animator", "machine": "machine.json"}, {"type": "EasyAnimation", "clip": "Grow"}]})");
    LoadObjects(
        R"({"name": "A", "template": "plant.json"}, {"name": "B", "template": "plant.json"})");
    Step(2);
    EXPECT_GT(Find("A").LocalScale().x, 2);
    EXPECT_NE(Find("A").LocalScale(), Find("B").LocalScale());
}

}  // namespace
