/*
 * Sets up framebuffers away from the screen and gets finished pixels out of them. A smooth buffer
 * draws into multisampled storage, which Resolve averages into the picture; a plain one draws
 * straight into the picture.
 */
#include "engine/render/DrawBuffer.h"

namespace Engine {
namespace {

/// Every device has this many.
constexpr int kSamples = 4;

}  // namespace

DrawBuffer::DrawBuffer(int width, int height, bool smooth)
    : width_(width), height_(height), smooth_(smooth), picture_(width, height, nullptr) {
    // Works on whichever framebuffer is bound, so Bind must come before the calls below.
    const auto attach = [&](const Gl::Renderbuffer& storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, smooth ? kSamples : 0, format, width,
                                         height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    };
    // The picture belongs to the framebuffer that receives the final pixels, which for a smooth
    // buffer is not the one drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, (smooth ? resolved_ : drawn_).Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Id(), 0);
    Bind();
    if (smooth) attach(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

const Gl::Texture& DrawBuffer::Resolve() const {
    if (smooth_) {
        // The blit leaves different framebuffers bound for reading and drawing, so bind again
        // before drawing more.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Id());
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    return picture_;
}

Bitmap ReadPixels(int width, int height) {
    const auto row = static_cast<size_t>(width) * 4;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(row * height)};
    std::uint8_t* pixels = bitmap.pixels.data();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL hands over the bottom row first, while a Bitmap starts at the top. With five rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (height - 1 - y) * row);
    }
    bitmap.MakeOpaque();
    return bitmap;
}

}  // namespace Engine
