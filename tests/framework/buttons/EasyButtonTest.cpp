/*
 * Drives a button with simulated fingers and checks its sprite, the height of its face, its scale
 * and the actions it runs. The fixture builds a canvas with one button and registers a click
 * action that leaves a note. The tests then press, drag, lift or hide it and step frames, because
 * the scale moves a little per frame while sprite and face change at once. The order of steps
 * matters: the expected scales count the frames since the press or the release.
 */
#include "framework/buttons/EasyButton.h"

#include "tests/framework/FrameworkTest.h"

using Kavo::EasyButton;

namespace {

class PressEffect : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        for (const std::string name : {"up", "down", "off"}) {
            // The pictures have equal content, so the checks tell them apart by which asset is set
            // and not by how it looks.
            WriteAsset(name + ".svg", R"(<svg width="200" height="200"></svg>)");
        }
        LoadObjects(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
            {"name": "Button", "rect": {"size": 200}, "components": [
                {"type": "Image", "sprite": "up.svg"},
                {"type": "EasyButton", "img": ".", "normalSprite": "up.svg",
                 "pressedSprite": "down.svg", "disableSprite": "off.svg", "Down": "Face",
                 "DownPixel": 6, "enableScaleFX": true, "enableSpriteFX": true}],
             "children": [{"name": "Face", "rect": {"position": [0, 10]}}]}]})");
        button = Find<EasyButton>("Button");
        button->OnClick(Noting("click"));
        Step();
    }

    float Scale() const { return button->Object().LocalScale().x; }
    // The face rests at 10 and DownPixel is 6, so a pressed button shows it at 4.
    void ExpectLook(const Asset<Engine::Sprite>& sprite, float faceHeight) const {
        EXPECT_EQ(button->img->sprite, sprite);
        EXPECT_FLOAT_EQ(button->Down->LocalPosition().y, faceHeight);
    }

    Ref<EasyButton> button;
};

TEST_F(PressEffect, ItSinksAndShrinksUnderAFingerAndClicksOnRelease) {
    Press(button->Object());
    ExpectLook(button->pressedSprite, 4);
    // The scale falls by 0.02 a frame and stops at 0.95 instead of going on to 0.94. The first
    // value is read before any Step here, so the press has already brought one frame of shrinking.
    for (const float scale : {0.98f, 0.96f, 0.95f, 0.95f}) {
        EXPECT_NEAR(Scale(), scale, 1e-5f);
        Step();
    }
    EXPECT_EQ(TakeNotes(), "");
    Lift();
    EXPECT_EQ(TakeNotes(), "click");
    ExpectLook(button->normalSprite, 10);
    // On the way back 0.97 and 0.99 are followed by 1, because 1.01 would overshoot.
    for (const float scale : {0.97f, 0.99f, 1.0f, 1.0f}) {
        EXPECT_NEAR(Scale(), scale, 1e-5f);
        Step();
    }
}

TEST_F(PressEffect, SlidingOffRestoresItOnlyWhileItIsStillShrinking) {
    for (const bool shrunk : {false, true}) {
        Press(button->Object());
        // Without further frames the scale is still on its way down when the finger leaves; after
        // five more it rests at 0.95 and the pressed look stays until the finger lifts.
        Step(shrunk ? 5 : 0);
        Drag({400, 0});
        shrunk ? ExpectLook(button->pressedSprite, 4) : ExpectLook(button->normalSprite, 10);
        Lift();
        // Growing back takes three frames, so the next round starts from rest.
        Step(5);
    }
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(PressEffect, HiddenUnderAFingerItComesBackAtRest) {
    Press(button->Object());
    Step(5);
    button->Object().SetActive(false);
    Step();
    button->Object().SetActive(true);
    // No frame runs between showing the button and this check, so the reset must not depend on the
    // gradual growth.
    EXPECT_EQ(Scale(), 1);
    ExpectLook(button->normalSprite, 10);
}

TEST_F(PressEffect, AClickRunsOneActionUnlessItIsDisabled) {
    // This second action takes an argument and does not replace the plain one from SetUp. The
    // first tap runs the plain action, and the one with the argument gets its turn once act is
    // empty. The right button and the disabled state add no note.
    button->OnClick(
        {Engine::kUnowned, [&](const std::any& o) { Note(std::any_cast<const char*>(o)); }},
        "object");
    Tap(*button);
    button->act = nullptr;
    Tap(*button);
    button->HandleClick({.button = Engine::PointerButton::Right});
    button->SetDisable(true);
    Tap(*button);
    EXPECT_EQ(TakeNotes(), "click object");
    ExpectLook(button->disableSprite, 10);
}

}  // namespace
