#pragma once

namespace Engine {

/// What a platform tells the application that runs on it.
class PlatformListener {
public:
    virtual void SetFocus(bool focused) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Quit() = 0;

protected:
    ~PlatformListener() = default;
};

/// Where an application runs. This base is no platform at all: no pixels, no events, no pacing.
class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    /// Whether an OpenGL ES 3.0 context is current.
    virtual bool HasPixels() const { return false; }
    /// Whether the machine's sound device is to be used.
    virtual bool HasSound() const { return false; }
    /// Feeds the screen's size, the input and the listener. The first call comes before any scene.
    virtual void Poll(PlatformListener&) {}
    /// Shows the frame that has just been drawn.
    virtual void Present() {}
    /// Sleeps until the next frame is due.
    virtual void WaitForNextFrame() {}
};

}  // namespace Engine
