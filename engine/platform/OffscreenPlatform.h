#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace Engine {

class Surface;

/// Pixels without a display, events or pacing. The last frame stays readable in the default
/// framebuffer.
class OffscreenPlatform final : public Platform {
public:
    /// Throws when the machine has no usable graphics.
    OffscreenPlatform(int width, int height);
    ~OffscreenPlatform() override;

    bool HasPixels() const override { return true; }
    void Poll(PlatformListener&) override;
    /// Waits until the frame is drawn, so that timing a frame includes its drawing.
    void Present() override;

private:
    std::unique_ptr<Surface> surface_;
};

}  // namespace Engine
