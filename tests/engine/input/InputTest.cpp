/*
 * Feeds raw finger, key, text and stick input into the Input service and checks what a frame then
 * shows of it. Calls made between two frames are gathered, Step publishes them, and the following
 * Step replaces them, so each test sets input, steps and then reads. ActionMap sits on top and
 * turns the two sticks into one named value.
 */
#include "engine/input/Input.h"

#include "engine/input/ActionMap.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

using enum FingerEvent::Kind;

class RawInput : public EngineTest {
protected:
    static Input& In() { return Service<Input>(); }
    static std::vector<FingerEvent> Events() {
        // Returns a copy, which stays valid when a later Step replaces the frame's events.
        return {In().FingerEvents().begin(), In().FingerEvents().end()};
    }
};

TEST_F(RawInput, APressAndReleaseBetweenTwoFramesAreSeenForOneFrame) {
    In().PressFinger(0, {1, 1});
    In().LiftFinger(0, {1, 1});
    In().PressKey(Key::W);
    In().ReleaseKey(Key::W);
    In().Type("é");
    Step();
    EXPECT_THAT(Events(), ElementsAre(FieldsAre(Down, 0, Vec2(1)), FieldsAre(Up, 0, Vec2(1))));
    // The finger is already up again, so it counts as pressed in this frame but is not among the
    // current touches.
    EXPECT_TRUE(In().AnyFingerPressed() && In().Touches().empty());
    EXPECT_TRUE(In().WasPressed(Key::W) && !In().IsHeld(Key::W));
    EXPECT_EQ(In().TypedText(), "é");
    Step();
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_FALSE(In().WasPressed(Key::W));
    EXPECT_EQ(In().TypedText(), "");
}

TEST_F(RawInput, EachFingersMovesAreMergedAndAHoveringMouseMakesNone) {
    In().PressFinger(0, {0, 0});
    In().PressFinger(1, {0, 0});
    Step();
    for (const float at : {1, 2, 3}) {
        In().MoveFinger(0, {at, 0});
        In().MoveFinger(1, {0, at});
        In().MoveFinger(kMouseFinger, {at, at});
    }
    In().LiftFinger(0, {4, 0});
    Step();
    // The lift at x = 4 also counts as movement: finger 0 gets one Move to its final place, ahead
    // of its Up. The mouse was never pressed and yields no event.
    EXPECT_THAT(Events(),
                ElementsAre(FieldsAre(Move, 0, Vec2(4, 0)), FieldsAre(Move, 1, Vec2(0, 3)),
                            FieldsAre(Up, 0, Vec2(4, 0))));
    ASSERT_EQ(In().Touches().size(), 1u);
    EXPECT_THAT(In().Touches().front(), FieldsAre(1, Vec2(0, 3)));
}

TEST_F(RawInput, LosingTheFocusLetsGoOfEverything) {
    In().PressFinger(3, {5, 5});
    In().PressKey(Key::A);
    In().SetGamepadStick({1, 0});
    In().SetVirtualStick({0, 1});
    Step();
    app->SetFocus(false);
    In().LiftFinger(3, {9, 9});
    Step();
    // The Cancel carries the last known position, and the lift at {9, 9} after it is dropped
    // because that finger is no longer down.
    EXPECT_THAT(Events(), ElementsAre(FieldsAre(Cancel, 3, Vec2(5))));
    EXPECT_FALSE(In().IsHeld(Key::A));
    EXPECT_EQ(In().LeftStick(), Vec2());
}

TEST_F(RawInput, TheActionReadsTheStickThatIsPushedFurtherOnceItIsEnabled) {
    ActionMap map("movement", {{"input", Control::GamepadLeftStick}});
    In().SetVirtualStick({1, 0});
    EXPECT_EQ(map.Find("input").Read(), Vec2());
    map.SetEnabled(true);

    // The gamepad has a dead zone, so 0.1 reads as 0, and it is applied before comparing:
    // on-screen 0.05 beats a raw 0.1. Near the rim -0.95 already reads as -1. Lengths are capped
    // at 1, which turns {1, 1} into 0.7071 on both axes.
    const struct {
        Vec2 real, onScreen, read;
    } cases[] = {
        {{0.1f, 0}, {0, 0}, {0, 0}},       {{0.1f, 0}, {0, 0.05f}, {0, 0.05f}},
        {{-0.95f, 0}, {0, 0.5f}, {-1, 0}}, {{1, 1}, {0, 0}, {0.7071f, 0.7071f}},
        {{0, 0}, {0, -3}, {0, -1}},
    };
    for (const auto& [real, onScreen, read] : cases) {
        In().SetGamepadStick(real);
        In().SetVirtualStick(onScreen);
        Step();
        EXPECT_THAT(map.Find("input").Read(), IsNear(read));
    }
    EXPECT_THROW(map.Find("jump"), std::invalid_argument);
}

}  // namespace
