/*
 * Plays fingers on the screen through the input service, with one frame for each press, move and
 * lift. Objects are aimed at by the centre of their screen rectangle. Drag and Lift begin where
 * the finger is now, so they throw unless a Press came before.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

Vec2 PositionOf(int finger) {
    for (const Touch& touch : Service<Input>().Touches()) {
        if (touch.finger == finger) return touch.position;
    }
    throw std::logic_error("that finger is not down");
}

}  // namespace

Vec2 EngineTest::CenterOf(SceneObject& object) {
    return object.Require<RectTransform>().ScreenRect().Center();
}

bool EngineTest::CanPress(SceneObject& object) {
    const SceneObject* target = Pointers::TargetAt(CenterOf(object));
    // A handler among the object's descendants counts as well as the object itself.
    return target && (target == &object || target->IsBelow(object));
}

void EngineTest::Press(const Vec2& point, int finger) {
    Service<Input>().PressFinger(finger, point);
    Step();
}

void EngineTest::Press(SceneObject& object, int finger) {
    // Only for the message below: it names what lies in front at that point.
    const Graphic* front = Service<Canvases>().GraphicAt(CenterOf(object));
    // A failed expectation does not end the method, so the finger still goes down.
    EXPECT_TRUE(CanPress(object)) << "a press on " << object.Path() << " hits "
                                  << (front ? front->Object().Path() : "nothing");
    Press(CenterOf(object), finger);
}

void EngineTest::Drag(const Vec2& pixels, int finger) {
    Service<Input>().MoveFinger(finger, PositionOf(finger) + pixels);
    Step();
}

void EngineTest::Lift(int finger) {
    Service<Input>().LiftFinger(finger, PositionOf(finger));
    Step();
}

void EngineTest::Tap(const Vec2& point, int finger) {
    Press(point, finger);
    Lift(finger);
}

void EngineTest::Tap(SceneObject& object, int finger) {
    Press(object, finger);
    Lift(finger);
}
