/*
 * Plays fingers and keys on a canvas and checks who receives them. The scene has a floating stick
 * at the lower left, a pad that records its pointer events, a button that counts its clicks on
 * that pad, and an input field. A press goes to what lies in front, and that object keeps the
 * finger until it is lifted or the press is broken off. Reading the record also empties it, so
 * each check covers only what happened since the last one.
 */
#include "engine/ui/Pointers.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenStick.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

struct Listener : Component, PointerHandler {
    // The scene names this method as text, "/Pad.Count", for the button's click, so it has to be
    // registered under that name.
    static void Describe(TypeBuilder<Listener>& type) { type.Method("Count", &Listener::Count); }
    void HandleSelect(const PointerEvent&) override { heard += "select "; }
    void HandlePress(const PointerEvent&) override { heard += "press "; }
    void HandleDrag(const PointerEvent&) override { heard += "drag "; }
    void HandleExit(const PointerEvent&) override { heard += "exit "; }
    void HandleRelease(const PointerEvent&) override { heard += "release "; }
    void HandleClick(const PointerEvent&) override { heard += "click "; }
    void Count() { ++count; }
    std::string heard;
    int count = 0;
};

// Brings the stick to the finger. The base is switched off for the move, so the stick below it
// starts afresh in the new place. It needs a descendant called "Base".
struct Floater : Component, PointerHandler {
    void HandlePress(const PointerEvent& event) override {
        SceneObject& base = *Object().Find("Base");
        base.SetActive(false);
        base.SetPosition({event.position, 0});
        base.SetActive(true);
    }
};

struct Fingers : EngineTest {
    void Register(TypeRegistry& types) override { types.Add<Listener, Floater>(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The pad has no graphic of its own: the image on its child is hit, and the events go up
        // to the listener. The screen shows 1.5 units per pixel, so the stick's range of 90 units
        // is 60 pixels.
        LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Area", "rect": {"anchor": "BottomLeft", "size": 600},
           "components": [{"type": "Image"}, {"type": "Floater"}], "children": [
            {"name": "Base", "rect": {"size": 200}, "children": [
              {"name": "Knob", "rect": {"size": 100}, "components": [{"type": "OnScreenStick", "range": 90}]}]}]},
          {"name": "Pad", "rect": {"size": 300}, "components": [{"type": "Listener"}],
           "children": [{"name": "Face", "rect": "Stretch", "components": [{"type": "Image"}]}]},
          {"name": "Fire", "rect": {"anchor": "Right", "size": 200}, "components": [
            {"type": "Image"}, {"type": "CanvasGroup"}, {"type": "Button", "onClick": ["/Pad.Count"]}]},
          {"name": "Line", "rect": {"anchor": "Top", "size": 100}, "components": [
            {"type": "Image"}, {"type": "Text"}, {"type": "InputField", "label": "."}]}]})");
        Step();
    }
    static std::string Heard() { return std::exchange(Find<Listener>("Pad").heard, ""); }
    static int Shots() { return Find<Listener>("Pad").count; }
    static Vec2 Stick() { return Service<Input>().LeftStick(); }
};

TEST_F(Fingers, AFingerStaysWithWhatItPressedAndClicksOnlyOnIt) {
    Press(Find("Pad"));
    Drag({10, 0});
    Lift();
    EXPECT_EQ(Heard(), "select press drag release click ");

    Press(Find("Pad"));
    Drag(CenterOf(Find("Fire")) - CenterOf(Find("Pad")));
    Drag({1, 0});
    Lift();
    // There is no "select" this time, as the pad is still selected from the first press. It goes
    // on hearing drags after the finger has left, but gets no click, and neither does the button
    // under the finger.
    EXPECT_EQ(Heard(), "press exit drag drag release ");
    EXPECT_EQ(Shots(), 0);

    Press(Find("Pad"));
    // The clone is about 133 pixels wide and sits 50 to the right, so it covers the pad's middle,
    // where the finger rests. A click needs the pad to be in front again when the finger lifts.
    Find("Fire").Clone(&Find("Canvas")).SetPosition(Find("Pad").Position() + kRight * 50.0f);
    Lift();
    EXPECT_EQ(Heard(), "press release ") << "covered meanwhile";
}

TEST_F(Fingers, HidingOrLosingTheFocusReleasesOnceWithoutAClick) {
    Press(Find("Pad"));
    Find("Pad").SetActive(false);
    Step();
    EXPECT_EQ(Heard(), "select press release ");
    Find("Pad").SetActive(true);
    Drag({1, 0});
    Lift();
    // The press ended when the pad was hidden. Showing it again does not revive it, so the same
    // finger's drag and lift go unheard.
    EXPECT_EQ(Heard(), "");

    Press(Find("Pad"));
    app->SetFocus(false);
    Step();
    EXPECT_EQ(Heard(), "press release ");
}

TEST_F(Fingers, OneFingerDrivesTheFloatingStickWhileAnotherTapsAButton) {
    Press(Vec2(50, 60));
    Drag({30, 0});
    // The stick starts where the finger went down, so 30 of 60 pixels gives a half.
    EXPECT_THAT(Stick(), IsNear(Vec2(0.5f, 0)));
    // The second argument makes this another finger, so the first one keeps the stick.
    Tap(Find("Fire"), 1);
    EXPECT_EQ(Shots(), 1);
    Drag({-30, 500});
    EXPECT_THAT(Stick(), IsNear(Vec2(0, 1)));
    // The finger is 500 pixels up, but the knob stops at its range: 60 + 60 = 120. When lifted, it
    // returns to where the press had put the base, not to the base's place in the scene.
    EXPECT_THAT(Find("Knob").Position(), IsNear(Vec3(50, 120, 0)));
    Lift();
    EXPECT_EQ(Stick(), Vec2());
    EXPECT_THAT(Find("Knob").Position(), IsNear(Vec3(50, 60, 0)));
}

TEST_F(Fingers, AThumbLeftOnTheStickWhileItIsHiddenDrivesItAfterwards) {
    Press(Vec2(50, 60));
    Drag({30, 0});
    Find("Area").SetActive(false);
    Step();
    EXPECT_EQ(Stick(), Vec2());
    Find("Area").SetActive(true);
    Step();
    EXPECT_EQ(Stick(), Vec2()) << "it starts from where the thumb rests";
    // The thumb rests at (80, 60), which is now the stick's middle. Measured from the old one,
    // this drag would still push to the right.
    Drag({0, 30});
    EXPECT_THAT(Stick(), IsNear(Vec2(0, 0.5f)));
    Lift();
    Step();
    EXPECT_EQ(Stick(), Vec2());

    // Pressed while nothing was there to take it, as under a cut scene's blocker.
    Find("Area").SetActive(false);
    Press(Vec2(60, 60));
    Find("Area").SetActive(true);
    Step();
    Drag({-30, 0});
    EXPECT_THAT(Stick(), IsNear(Vec2(-0.5f, 0)));
    Lift();

    Press(Find("Fire"));
    Drag({0, 30});
    EXPECT_EQ(Stick(), Vec2()) << "a finger that a button has is not the stick's";
}

TEST_F(Fingers, KeysPushTheStickOnlyWhileItIsShown) {
    Service<Input>().PressKey(Key::W);
    Service<Input>().PressKey(Key::Left);
    Step();
    // Letters and arrows add up, and the sum is brought to length 1, so a diagonal is no stronger
    // than a straight push.
    EXPECT_THAT(Stick(), IsNear(glm::normalize(Vec2(-1, 1))));
    Find("Area").SetActive(false);
    // Both keys are still held down; it is the hidden stick that no longer passes them on.
    Step();
    EXPECT_EQ(Stick(), Vec2());
}

TEST_F(Fingers, AButtonObeysItsGroupAndSurvivesBeingDestroyedByItsClick) {
    Button& fire = Find<Button>("Fire");
    Find<CanvasGroup>("Fire").interactable = false;
    Tap(fire);
    EXPECT_EQ(Shots(), 0);

    Find<CanvasGroup>("Fire").interactable = true;
    // The action empties the list of clicks it is being called from and destroys its own button.
    // It comes after the scene's own click, so one shot is still counted.
    fire.AddClick({&fire, [&] {
                       fire.ClearClicks();
                       fire.Object().Destroy();
                   }});
    const Ref<Button> watched = fire;
    Press(fire.Object());
    EXPECT_TRUE(fire.IsPressed());
    Lift();
    EXPECT_EQ(Shots(), 1);
    // The plain reference must not be used after the lift, so the Ref, which turns empty with its
    // button, answers instead.
    EXPECT_FALSE(watched);
}

TEST_F(Fingers, WhatLiesInFrontStopsAPressUnlessItLetsItThrough) {
    // The flag tells whether the cover stops the press. A fully transparent image does, while text
    // and an image scaled to nothing do not. A canvas with a lower sort order lies behind the pad.
    // In the last case the huge image is cut to a strip of 50 units at the left, far from the pad.
    const std::pair<std::string, bool> covers[] = {
        {R"("components": [{"type": "Image", "color": "#00000000"}])", true},
        {R"("components": [{"type": "Image", "takesPointer": false}])", false},
        {R"("components": [{"type": "Text", "text": "W"}])", false},
        {R"("scale": 0, "components": [{"type": "Image"}])", false},
        {R"("components": [{"type": "Image"}, {"type": "CanvasGroup", "takesPointer": false}])",
         false},
        {R"("components": [{"type": "Image"}, {"type": "Canvas"}])", true},
        {R"("components": [{"type": "Image"}, {"type": "Canvas", "sortOrder": -1}])", false},
        {R"("children": [{"name": "Window", "rect": {"anchor": "Left", "size": 50},
            "components": [{"type": "Mask"}], "children": [
              {"name": "Big", "rect": {"size": 5000}, "components": [{"type": "Image"}]}]}])",
         false},
    };
    for (const auto& [keys, stops] : covers) {
        LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Pad", "rect": {"size": 300}, "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "Cover", "rect": "Stretch", )" +
                    keys + "}]}");
        EXPECT_EQ(CanPress(Find("Pad")), !stops) << keys;
    }
}

TEST_F(Fingers, AnInputFieldTakesTextUntilAPressElsewhere) {
    InputField& line = Find<InputField>("Line");
    Tap(line);
    Service<Input>().Type("hié\b!\n");
    Step();
    // The backspace takes away the whole é, which is two bytes long, and the line break is not
    // added to the text.
    EXPECT_EQ(line.GetText(), "hi!");
    EXPECT_TRUE(Service<Input>().wantsText);

    Tap(Find("Pad"));
    Service<Input>().Type("x");
    Step();
    EXPECT_EQ(Find<Text>("Line").GetText(), "hi!");
    EXPECT_FALSE(Service<Input>().wantsText);
}

}  // namespace
