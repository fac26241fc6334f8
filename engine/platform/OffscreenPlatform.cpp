#include "engine/platform/OffscreenPlatform.h"

#include <GLES3/gl3.h>

#include "engine/platform/Surface.h"

namespace Engine {

OffscreenPlatform::OffscreenPlatform(int width, int height) {
    // Nothing here reads the quit event into which SDL would turn an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    surface_ = std::make_unique<Surface>("", width, height, 0, "offscreen");
}

OffscreenPlatform::~OffscreenPlatform() {
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

void OffscreenPlatform::Poll(PlatformListener&) {
    surface_->PublishSize();
}

void OffscreenPlatform::Present() {
    glFinish();
}

}  // namespace Engine
