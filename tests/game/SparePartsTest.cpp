/*
 * Builds small scenes from JSON with components that the shipped scenes don't place, and checks
 * what each does after some time or input. World parts are judged by positions, headings and
 * colours, screen parts by their rectangles and whether they can be used. The last test opens a
 * real level and gives one hold button each kind in turn. References such as "/Flyer" and "." are
 * resolved while the objects load.
 */
#include "engine/animation/Animator.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/SideCamControl.h"
#include "game/combat/ShrinkEffect.h"
#include "game/combat/ToolMaker.h"
#include "game/combat/Weapon.h"
#include "game/controls/FloatingJS.h"
#include "game/controls/TriggerButton.h"
#include "game/effects/BlinkOnHit.h"
#include "game/hud/widgets/Noti.h"
#include "game/player/EnemyDetection.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

/// What a scene may place, though none of ours does.
using SpareParts = GameTest;

TEST_F(SpareParts, ThoseOfTheWorldWorkFromASceneFile) {
    LoadObjects(R"(
        {"name": "Man", "position": [4, 0, 0], "rotation": [40, 0, 0]},
        {"name": "Flyer", "model": "models/mosquito.glb", "position": [0, 2, 0], "components": [
            {"type": "BlinkOnHit", "skinnedMesh": "Body1", "blinkColor": "#FF0000"}]},
        {"name": "Eye", "components": [
            {"type": "FixedCameraFollow", "mosquito": "/Flyer", "man": "/Man", "range": 1.5,
             "height": 3}]},
        {"name": "Side", "components": [{"type": "SideCamControl"}]},
        {"name": "Rig", "components": [{"type": "FreeLookRig", "follow": "/Flyer"},
            {"type": "AlwaysLook", "mosquito": "/Flyer", "enemy": "/Man", "freeLookRig": "."}]},
        {"name": "Axe", "template": "templates/weapons/axe.json"},
        {"name": "Tool", "components": [{"type": "ToolMaker", "listOriginal": ["/Axe"]}]})");
    Step();
    // Man stands 4 from Flyer, and a range of 1.5 puts the eye at 1.5 times that distance from
    // him: 4 - 6 = -2. The height of 3 is used as it stands, and the eye looks level at them,
    // along +x.
    EXPECT_THAT(Find("Eye").Position(), IsNear(Vec3(-2, 3, 0)));
    EXPECT_THAT(Find("Eye").Forward(), IsNear(kRight));
    Find<SideCamControl>("Side").SetTarget(Find("Man"));
    // Man is tilted by 40 about x, and the side camera takes half of that as its roll about z.
    EXPECT_NEAR(Find("Side").Euler().z, 20, 0.01f);

    Find<ToolMaker>("Tool").StartMake();
    EXPECT_EQ(Find<Weapon>("AxeContain").id, 5);

    // `color` refers to the live material and follows each change, while `own` is a copy from
    // before the blink.
    const Color& color = Find<Renderer>("Body1").GetMaterial().color;
    const Color own = color;
    Find<BlinkOnHit>("Flyer").TriggerBlink();
    // The second blink starts while the first still shows red. If it took red for the colour to go
    // back to, the mesh would stay red after the 0.2 seconds.
    Find<BlinkOnHit>("Flyer").TriggerBlink();
    EXPECT_EQ(color, kRed);
    Run(0.2s);
    EXPECT_EQ(color, own);

    // Flyer keeps its heading until the key is pressed. Man is straight to its right, so it then
    // turns by 90 degrees, and the rig's axis has to come along to the same angle.
    EXPECT_THAT(Find("Flyer").Forward(), IsNear(kForward));
    Service<Input>().PressKey(Key::C);
    Run(2s);
    EXPECT_THAT(Find("Flyer").Forward(), IsNear(kRight, 0.01f));
    EXPECT_NEAR(Find<FreeLookRig>("Rig").xAxis, 90, 1);
}

TEST_F(SpareParts, ThoseOfTheScreenWorkFromASceneFile) {
    LoadObjects(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pad", "rect": "Stretch", "components": [{"type": "Image"},
            {"type": "FloatingJS", "background": "Base", "handle": "Knob", "handleLimit": 0.5}],
         "children": [{"name": "Base", "rect": {"size": 200},
                       "children": [{"name": "Knob", "rect": {"size": 50}}]}]},
        {"name": "Ring", "rect": {"size": 100}, "components": [
            {"type": "Image"}, {"type": "JustButton"}, {"type": "AimTarget", "btnSelect": "."},
            {"type": "ShrinkEffect", "shrinkCircle": "Outer", "innerCircle": ".", "btnClick": ".",
             "initSize": 400, "targetSize": 0, "thresholdPercent": 2}],
         "children": [{"name": "Outer", "rect": {"size": 400}}]},
        {"name": "News", "rect": {"anchor": "Top", "size": 1}, "components": [
            {"type": "Text"}, {"type": "Noti", "txt": "."}, {"type": "ContentSizeFitter"},
            {"type": "DelayContenSizeFilter"}, {"type": "CheckActive"}]}]})");
    Find<Noti>("News").Show("Hello");
    Run(0.3s);
    // The rectangle starts at a width of 1, so a width above 50 shows that it was fitted to the
    // text.
    EXPECT_GT(RectOf(Find("News")).Size().x, 50);

    const FloatingJS& stick = Find<FloatingJS>("Pad");
    Press(Vec2(200, 200));
    Drag({0, 300});
    // The base jumps to where the finger went down and stays there while the finger drags.
    EXPECT_THAT(CenterOf(Find("Base")), IsNear(Vec2(200, 200), 0.1f));
    EXPECT_THAT(stick.input, IsNear(Vec2(0, 1)));
    // The drag of 300 goes far past the edge, so the input is cut to length 1. The knob moves by
    // half the base's size times the limit: 100 x 0.5 = 50.
    EXPECT_THAT(stick.handle->AnchoredPosition(), IsNear(Vec2(0, 50)));
    Lift();
    // Letting go clears the input and brings the base back to its resting place, or the mosquito
    // would fly on by itself.
    EXPECT_EQ(stick.input, Vec2());
    EXPECT_EQ(stick.background->AnchoredPosition(), Vec2());

    // Halfway through its time the circle is down to twice the inner one, also in a pause.
    Time::SetScale(0);
    // The outer ring shrinks from 400 to 0, and the threshold of 2 opens the button when it is
    // down to 2 x 100 = 200. That falls between the two checks, at 0.25 and 0.35 seconds.
    Find<ShrinkEffect>("Ring").PlayShrinkEffect();
    Run(0.25s);
    EXPECT_FALSE(Find<JustButton>("Ring").IsEnabled());
    Run(0.1s);
    EXPECT_TRUE(Find<JustButton>("Ring").IsEnabled());
    EXPECT_FALSE(Find("Outer").IsActive());
}

TEST_F(SpareParts, EachKindOfHoldButtonActsWhileItIsHeld) {
    const auto pose = [] { return Player().animator->CurrentState(0); };
    // Pairs each kind with a test of its effect, which is asked once during the hold and once
    // after it. The tests read the game anew at each call.
    const std::pair<ButtonType, std::function<bool()>> kinds[]{
        {ButtonType::Up, [&] { return pose() == "FlyUpLoop"; }},
        {ButtonType::Down, [&] { return pose() == "FlyDownLoop"; }},
        {ButtonType::Suck, [] { return Hud().bloodFilling; }},
        {ButtonType::Target,
         [] { return Player().enemyDetection->isFollowingEnemy && !Shown(Hud().joyStick); }},
    };
    OpenLevel(1);
    TriggerButton& button = *Service<World>().Find<TriggerButton>();
    for (const auto& [kind, acts] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The kind is changed between holds, never during one, so that press and release are
        // handled as the same kind.
        button.type = kind;
        Press(button.Object());
        Run(0.3s);
        EXPECT_TRUE(acts());
        Lift();
        Run(0.3s);
        EXPECT_FALSE(acts());
    }
    // Speed is checked apart from the others because a tap is enough for it: its effect is read
    // after the finger has been lifted.
    button.type = ButtonType::Speed;
    Tap(button);
    EXPECT_EQ(Player().rigidbody->drag, 2);
}

}  // namespace
