#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Feeds `Input` from a window's touch screen, mouse and keyboard, and from the gamepads.
class InputDevices {
public:
    explicit InputDevices(SDL_Window* window);
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;
    ~InputDevices();

    void Handle(const SDL_Event& event);
    /// Once a frame, after its events.
    void Poll(bool focused);

private:
    void HandleFinger(const SDL_TouchFingerEvent& event);
    static void HandleKey(const SDL_KeyboardEvent& event);
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* window_;
    bool hasGamepadSupport_;
    std::vector<SDL_GameController*> gamepads_;
};

}  // namespace Engine
