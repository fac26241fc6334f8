#pragma once

#include "engine/render/Gl.h"

namespace Engine {

/// Colour and depth to draw into, away from the screen.
class DrawBuffer {
public:
    /// A smooth one takes several samples of each pixel.
    DrawBuffer(int width, int height, bool smooth);

    bool Is(int width, int height, bool smooth) const {
        return width == width_ && height == height_ && smooth == smooth_;
    }
    Vec2 Size() const { return {width_, height_}; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Id()); }
    /// The finished picture, with its bottom row at v = 0. This changes the bound framebuffer.
    const Gl::Texture& Resolve() const;

private:
    int width_;
    int height_;
    bool smooth_;
    Gl::Texture picture_;
    Gl::Renderbuffer samples_;
    Gl::Renderbuffer depth_;
    Gl::Framebuffer drawn_;
    Gl::Framebuffer resolved_;
};

/// The pixels of the bound framebuffer, opaque.
Bitmap ReadPixels(int width, int height);

}  // namespace Engine
