/*
 * Turns SDL's events into calls on the `Input` service, with positions in screen pixels counted
 * from the bottom left. `Handle` takes the events one by one and treats the mouse as one more
 * finger. `Poll` follows once they are through and passes on what is a state rather than an event:
 * the gamepads' stick, and whether SDL should be taking text. Both share the list of open
 * gamepads, which grows and shrinks as `Handle` hears of devices coming and going.
 */
#include "engine/platform/InputDevices.h"

#include <climits>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {

// Scancodes stand for a key's place rather than its letter, so W, A, S and D keep their shape
// under the hand on other keyboard layouts. `HandleKey` ignores a key that is not listed here.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},           {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_C, Key::C},           {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Return},
};

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Service<Screen>().Size();
}

// SDL counts the vertical axis downwards, so it is negated to make up positive, as on the screen.
// An axis runs from -32768 to 32767, so a full push to the right gives exactly 1.
Vec2 LeftStickOf(SDL_GameController* gamepad) {
    return Vec2(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                -SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY)) /
           float{SDL_JOYSTICK_AXIS_MAX};
}

}  // namespace

// Gamepads that are already plugged in need no search here: SDL reports them as added once its
// subsystem runs. When that fails to start, the other devices work on without it, and the flag
// keeps the destructor from quitting what never began.
InputDevices::InputDevices(SDL_Window* window)
    : window_(window), hasGamepadSupport_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    // Or every touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL would otherwise swallow the click that brings the window to the front.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

InputDevices::~InputDevices() {
    // The handles belong to the subsystem, so they are closed before it quits.
    for (SDL_GameController* gamepad : gamepads_) SDL_GameControllerClose(gamepad);
    if (hasGamepadSupport_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputDevices::Handle(const SDL_Event& event) {
    Input& input = Service<Input>();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.PressFinger(kMouseFinger, MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.LiftFinger(kMouseFinger, MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return input.MoveFinger(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device's index, but on removal it is an instance id, hence the
            // different lookups.
            if (auto* gamepad = SDL_GameControllerOpen(event.cdevice.which)) {
                gamepads_.push_back(gamepad);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto* gamepad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                // Taken out of the list before it is closed, as `Poll` reads from every gamepad in
                // it.
                std::erase(gamepads_, gamepad);
                SDL_GameControllerClose(gamepad);
            }
            return;
    }
}

void InputDevices::Poll(bool focused) {
    Input& input = Service<Input>();
    Vec2 furthest;
    for (SDL_GameController* gamepad : gamepads_) {
        const Vec2 stick = LeftStickOf(gamepad);
        // With several gamepads, the stick pushed furthest speaks for all: (0.6, 0) wins over (0,
        // -0.5). Sticks are passed over while the window lacks the focus.
        if (focused && glm::length(stick) > glm::length(furthest)) furthest = stick;
    }
    input.SetGamepadStick(furthest);

    // Comparing with SDL's own state means that it is told only of a change, not in every frame.
    if (input.wantsText == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputDevices::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but it moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    Input& input = Service<Input>();
    // SDL's ids have 64 bits. The mask keeps the low 31, so the result fits an int and is never
    // negative.
    const int finger = static_cast<int>(event.fingerId & INT_MAX);
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        input.PressFinger(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        input.MoveFinger(finger, position);
    } else {
        input.LiftFinger(finger, position);
    }
}

void InputDevices::HandleKey(const SDL_KeyboardEvent& event) {
    Input& input = Service<Input>();
    const bool down = event.type == SDL_KEYDOWN;
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.scancode) down ? input.PressKey(key) : input.ReleaseKey(key);
    }
    // SDL_TEXTINPUT brings only printable text, so erasing and ending a line are typed from here.
    // A held key repeats its SDL_KEYDOWN, and so a held backspace goes on erasing.
    if (!down || !input.wantsText) return;
    if (event.keysym.sym == SDLK_BACKSPACE) input.Type("\b");
    if (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER) input.Type("\n");
}

Vec2 InputDevices::MouseToScreen(int x, int y) const {
    // The mouse counts in the window's units, which are larger than pixels on a dense display.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // In a window of 640x360 units with 1280x720 pixels, a click at (160, 90) is the fraction
    // (0.25, 0.25) and so the pixel (320, 540). The lower bound of 1 avoids dividing by zero.
    return ToScreen(Vec2(x, y) / Vec2(std::max(width, 1), std::max(height, 1)));
}

}  // namespace Engine
