#pragma once

#include <SDL.h>

#include <memory>

namespace Engine {

/// An SDL window whose OpenGL ES 3.0 context, with depth and stencil, is current while it lasts.
class Surface {
public:
    /// Throws, saying what is needed, when the machine has no usable graphics. With no `driver`,
    /// it is the one that the environment names or else the desktop's.
    Surface(const char* title, int width, int height, Uint32 flags, const char* driver = nullptr);

    SDL_Window* Window() const { return window_.get(); }
    /// Brings `Screen` in line with its size in pixels.
    void PublishSize() const;

private:
    struct Video {
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, &SDL_GL_DeleteContext};
};

}  // namespace Engine
