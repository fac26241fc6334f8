/*
 * Checks a picture's size at once but puts off its buffers until MakeBuffers is called, and makes
 * them only when there are pixels. Reading works in either state.
 */
#include "engine/render/RenderTarget.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Graphics.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLargestSide) {
        throw std::invalid_argument("a render target cannot be " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
}

// Defaulted here and not in the header, because deleting the buffer needs the whole DrawBuffer
// type.
RenderTarget::~RenderTarget() = default;

void RenderTarget::MakeBuffers() {
    if (!buffer_ && Service<Graphics>().HasPixels()) {
        buffer_ = std::make_unique<DrawBuffer>(width_, height_, false);
    }
}

Bitmap RenderTarget::Read() const {
    if (!buffer_) {
        Bitmap black{width_, height_, std::vector<std::uint8_t>(size_t{4} * width_ * height_)};
        black.MakeOpaque();
        return black;
    }
    buffer_->Bind();
    Bitmap bitmap = ReadPixels(width_, height_);
    // Leaves the default framebuffer bound, whatever was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return bitmap;
}

}  // namespace Engine
