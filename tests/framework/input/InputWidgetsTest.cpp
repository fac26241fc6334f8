/*
 * Drives on-screen and keyboard input through the engine's input service and checks what the
 * widgets make of it. Each test loads its own small scene from JSON, then presses, drags, types or
 * taps and reads positions, texts or active flags. Input takes effect as frames run, so typing is
 * followed by a Step before the next action relies on it.
 */
#include "engine/input/Input.h"
#include "framework/chat/PanelChat.h"
#include "framework/input/EasyController.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Engine;
using namespace Kavo;
using InputWidgetsTest = FrameworkTest;

TEST_F(InputWidgetsTest, TheStickJumpsToThePressPointsAlongTheDragAndGoesHome) {
    LoadObjects(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Area", "rect": {"anchor": "BottomLeft", "size": 900}, "components": [
         {"type": "Image"}, {"type": "EasyController", "rectBG": "Base", "transControl": "Knob"}],
       "children": [{"name": "Base", "rect": {"size": 200}, "children": [{"name": "Knob"}]}]}]})");
    Step();
    // The resting place has to be read before the press, because the press moves the base.
    const Vec3 home = Find("Base").Position();
    std::vector<Vec3> steps;
    auto& stick = Find<EasyController>("Area");
    stick.OnEventDragD = {&stick, [&](const Vec3& step) { steps.push_back(step); }};

    Press(Vec2(100, 120));
    // A drag of 50 reports its step but leaves the knob centred; one unit more puts the knob 70
    // from the centre along the drag. As the drag goes straight up, the knob is turned by 90
    // degrees.
    Drag({0, 50});
    EXPECT_THAT(Find("Base").Position(), IsNear(Vec3(100, 120, 0)));
    EXPECT_EQ(Find("Knob").LocalPosition(), Vec3());
    Drag({0, 1});
    EXPECT_THAT(Find("Knob").LocalPosition(), IsNear(Vec3(0, 70, 0)));
    EXPECT_NEAR(Find("Knob").Euler().z, 90, 0.01f);
    // Each drag is reported by its own distance, not by the total since the press.
    EXPECT_THAT(steps, testing::ElementsAre(Vec3(0, 50, 0), Vec3(0, 1, 0)));
    Lift();
    EXPECT_THAT(Find("Knob").Position(), IsNear(home));
    EXPECT_FALSE(stick.IsTouch);
}

TEST_F(InputWidgetsTest, KeysMoveAnObjectWhileTheyAreHeld) {
    LoadObjects(
        R"({"name": "Cube", "components": [{"type": "EasyKeyboardController", "value": 2}]})");
    // W and S cancel each other, while A and E each move the cube by the value of 2 a second: -2
    // along x and +2 along y.
    for (const Key key : {Key::W, Key::S, Key::A, Key::E}) Service<Input>().PressKey(key);
    Run(1s);
    Service<Input>().LetGoOfAll();
    // The keys are up during this second, so any further movement would show in the position.
    Run(1s);
    EXPECT_THAT(Find("Cube").Position(), IsNear(Vec3(-2, 2, 0)));
}

TEST_F(InputWidgetsTest, TheChatTakesTypedLines) {
    // The chat scene uses this button three times through a template, with its name and place
    // given where it is used.
    WriteAsset("button.json", R"({"name": "Button", "rect": {"size": 100},
        "components": [{"type": "Image"}, {"type": "EasyButton"}]})");
    LoadObjects(R"({"name": "Chat", "components": [{"type": "Canvas"}, {"type": "PanelChat",
        "btnShow": "Show", "btnHide": "Hide", "btnSend": "Send", "offChat": "Preview", "onChat": "Open",
        "txtCurrent": "Preview", "listChat": ["Line"], "inChat": "Field", "rectTransform": "Open"}],
      "children": [
        {"name": "Show", "template": "button.json", "rect": "Left"},
        {"name": "Hide", "template": "button.json", "rect": "Right"},
        {"name": "Preview", "rect": "Center", "components": [{"type": "Text"}]},
        {"name": "Open", "rect": "Stretch", "children": [
          {"name": "Send", "template": "button.json", "rect": "Top"},
          {"name": "Line", "rect": "Center", "components": [{"type": "Text"}]},
          {"name": "Field", "rect": {"anchor": "Bottom", "size": 100},
           "components": [{"type": "Image"}, {"type": "InputField"}]}]}]})");
    const auto& chat = Find<PanelChat>("Chat");
    Input& input = Service<Input>();
    Step();
    Tap(Find("Show"));
    Tap(Find("Field"));
    // Blank text is not sent: the preview keeps its greeting and the field keeps the spaces.
    input.Type("  ");
    Step();
    Tap(Find("Send"));
    EXPECT_EQ(chat.txtCurrent->GetText(), "System: Welcome to The Lumeria!");
    EXPECT_EQ(chat.inChat->GetText(), "  ");

    Tap(Find("Field"));
    // This is added to the two spaces already in the field. The blanks and the line break around
    // "hi" are trimmed when Return sends it.
    input.Type("hi \n");
    input.PressKey(Key::Return);
    Step();
    input.Type("<color=#FF0000>");
    Step();
    Tap(Find("Send"));
    // The list began with one line, which the first message fills; the second message needs a line
    // of its own.
    ASSERT_EQ(chat.listChat.size(), 2u);
    EXPECT_EQ(chat.listChat[0]->GetText(), "Me: hi");
    EXPECT_EQ(chat.listChat[1]->GetText(), "Me: <color=#FF0000>");
    // With markup off, a typed tag is shown as text and cannot colour the line.
    EXPECT_FALSE(chat.listChat[1]->markup);

    Tap(Find("Hide"));
    EXPECT_TRUE(Find("Preview").IsActive());
    EXPECT_FALSE(Find("Open").IsActive());
}

}  // namespace
