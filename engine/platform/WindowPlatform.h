#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

union SDL_Event;

namespace Engine {

class InputDevices;
class Surface;

struct WindowSettings {
    std::string title{};
    /// An SVG or PNG file; the window does without when it cannot be read.
    std::filesystem::path icon{};
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// A resizable window with its input. Minimising it pauses; closing it, SIGINT and SIGTERM quit.
class WindowPlatform final : public Platform {
public:
    /// Throws, saying what is needed, when the machine has no usable graphics.
    explicit WindowPlatform(const WindowSettings& settings);
    ~WindowPlatform() override;

    bool HasPixels() const override { return true; }
    bool HasSound() const override { return true; }
    void Poll(PlatformListener& listener) override;
    void Present() override;
    void WaitForNextFrame() override;

private:
    void Handle(const SDL_Event& event, PlatformListener& listener);

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<InputDevices> devices_;
    std::chrono::steady_clock::time_point due_;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace Engine
