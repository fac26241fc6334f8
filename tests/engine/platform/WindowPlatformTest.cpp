/*
 * Feeds made-up SDL events, a virtual gamepad and a signal to the real platform, then checks what
 * the input and the frame counter make of them. Sent events are only queued; the next Step takes
 * them up.
 */
#include "engine/platform/WindowPlatform.h"

#include <SDL.h>

#include <csignal>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

/// The real window and its event loop, on drivers that need no display or device.
class Window : public EngineTest {
protected:
    std::unique_ptr<Platform> MakePlatform() override {
        // SDL reads these when its subsystems start, so they must be set before the platform is
        // made.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        return std::make_unique<WindowPlatform>(WindowSettings{.width = 200, .height = 100});
    }

    static void Send(Uint32 type, const std::function<void(SDL_Event&)>& fill) {
        SDL_Event event{};
        event.type = type;
        fill(event);
        SDL_PushEvent(&event);
    }
    static void SendNotice(Uint8 notice) {
        Send(SDL_WINDOWEVENT, [&](SDL_Event& event) { event.window.event = notice; });
    }
};

TEST_F(Window, TheMouseAndFingersArriveInPixelsFromTheBottomLeft) {
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        Send(SDL_MOUSEBUTTONDOWN, [&](SDL_Event& event) {
            event.button.button = button;
            event.button.x = 50;
            event.button.y = 25;
        });
    }
    Send(SDL_FINGERDOWN, [](SDL_Event& event) {
        event.tfinger.fingerId = 7;
        event.tfinger.x = event.tfinger.y = 1;
    });
    Step();
    const auto touches = Service<Input>().Touches();
    // SDL counts y from the top: 25 in a window 100 high becomes 75. Fingers come as shares, so
    // (1, 1) is the bottom right corner, (200, 0). The two buttons give one touch.
    EXPECT_THAT(std::vector(touches.begin(), touches.end()),
                ElementsAre(FieldsAre(kMouseFinger, Vec2(50, 75)), FieldsAre(7, Vec2(200, 0))));
}

TEST_F(Window, AGamepadCanComeAndGo) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Step();
    // The lookup by instance finds only an opened gamepad, hence the Step before. SDL's lowest
    // value is up, which the engine reads as +1.
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)),
                               SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Step();
    EXPECT_THAT(Service<Input>().LeftStick(), IsNear(Vec2(0, 1)));
    SDL_JoystickDetachVirtual(index);
    Step();
    EXPECT_EQ(Service<Input>().LeftStick(), Vec2());
}

TEST_F(Window, NoFramePassesWhileItIsMinimised) {
    const auto before = Time::Frame();
    SendNotice(SDL_WINDOWEVENT_MINIMIZED);
    Step(3);
    EXPECT_EQ(Time::Frame(), before);
    SendNotice(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_EQ(Time::Frame(), before + 1);
}

TEST_F(Window, ATerminationSignalEndsTheRunInGoodOrder) {
    const auto before = Time::Frame();
    // Unhandled, the signal would kill the process; handled, it must make Run return after one
    // frame at most.
    std::raise(SIGTERM);
    app->Run();
    EXPECT_LE(Time::Frame(), before + 1);
}

}  // namespace
