#include "engine/platform/Surface.h"

#include <fmt/core.h>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Screen.h"
#include "engine/core/Service.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowNoGraphics(std::string_view reason) {
    throw std::runtime_error(fmt::format(
        "no usable graphics ({}). The game needs a desktop (X11 or Wayland) and OpenGL ES 3.0; "
        "on Debian, libegl1, libgles2 and libgl1-mesa-dri provide that without a graphics card.",
        reason));
}

/// A software rasteriser frees and takes megabytes in every frame. Handing them back to the system
/// each time doubles the cost of a heavy one. Larger blocks, such as decoded pictures, come and go
/// with the scenes: kept, they would leave holes that grow from scene to scene.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

}  // namespace

Surface::Video::Video(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) ThrowNoGraphics(SDL_GetError());
}

Surface::Surface(const char* title, int width, int height, Uint32 flags, const char* driver)
    : video_(driver) {
    // Finding no desktop, SDL falls back on a driver that shows nothing.
    const bool chosen = driver || SDL_getenv("SDL_VIDEODRIVER");
    if (!chosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        ThrowNoGraphics("there is no display");
    }
    KeepFreedMemory();

    // No SDL_HINT_OPENGL_ES_DRIVER: under X, SDL then asks GLX for the ES context where it can
    // give one, and EGL only where it cannot. Software drawing shows a GLX frame through shared
    // memory, and an EGL one by sending its pixels down the socket to the X server, which made
    // frames 2 ms longer at 1280x720.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) ThrowNoGraphics(SDL_GetError());
}

void Surface::PublishSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    Screen& screen = Service<Screen>();
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
}

}  // namespace Engine
