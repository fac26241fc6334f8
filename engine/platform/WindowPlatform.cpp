/*
 * Runs the application in a desktop window. `Poll` sorts SDL's events: those about the window and
 * the application's life go to the listener, the rest to the input devices. It also keeps the
 * focus and the pause, which later decide whether gamepads count and how long `WaitForNextFrame`
 * sleeps.
 */
#include "engine/platform/WindowPlatform.h"

#include <SDL_image.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/platform/InputDevices.h"
#include "engine/platform/Surface.h"

namespace Engine {

namespace {

/// Often enough to notice at once that the window is back.
constexpr int kPausedFrameRate = 10;

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) return Log::Warning("{}: {}", file.string(), SDL_GetError());
    // SDL copies the pixels, so the picture can be freed right after.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

WindowPlatform::WindowPlatform(const WindowSettings& settings) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    surface_ =
        std::make_unique<Surface>(settings.title.c_str(), settings.width, settings.height, flags);
    devices_ = std::make_unique<InputDevices>(surface_->Window());
    if (!settings.icon.empty()) SetIcon(surface_->Window(), settings.icon);
    // Where it can be had, a late frame tears rather than waiting for another refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Defined here because the header only declares `Surface` and `InputDevices`, and destroying them
// needs the whole types. The devices go first, being declared last.
WindowPlatform::~WindowPlatform() = default;

void WindowPlatform::Poll(PlatformListener& listener) {
    // SDL takes in a resize before the size is published, so the touches and clicks handled below
    // are scaled to the new size.
    SDL_PumpEvents();
    surface_->PublishSize();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, listener);
    // Comes after the events, so that it sees the focus as they left it.
    devices_->Poll(focused_);
}

void WindowPlatform::Handle(const SDL_Event& event, PlatformListener& listener) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return listener.Quit();
        case SDL_APP_WILLENTERBACKGROUND: return listener.SetPaused(paused_ = true);
        case SDL_APP_DIDENTERFOREGROUND: return listener.SetPaused(paused_ = false);
        case SDL_WINDOWEVENT: break;
        default: return devices_->Handle(event);
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return listener.SetFocus(focused_ = true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return listener.SetFocus(focused_ = false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return listener.SetPaused(paused_ = true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return listener.SetPaused(paused_ = false);
    }
}

void WindowPlatform::Present() {
    SDL_GL_SwapWindow(surface_->Window());
}

void WindowPlatform::WaitForNextFrame() {
    using namespace std::chrono;
    // The pause lowers the rate but does not stop the loop, as `Poll` must still run to hear that
    // the window is back.
    const int rate = paused_ ? kPausedFrameRate : Service<Screen>().targetFrameRate;
    if (rate <= 0) return;
    // Counting from when the last was due keeps the rate exact; lost time is not made up for.
    due_ = std::max(due_ + nanoseconds(1s) / rate, steady_clock::now());
    // At 60 frames a second the step is about 16.7 ms. If a frame was due at 100 ms and the next
    // is ready only at 130, `due_` becomes 130, there is no sleep, and the one after is due at
    // 146.7.
    std::this_thread::sleep_until(due_);
}

}  // namespace Engine
