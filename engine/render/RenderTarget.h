#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

class DrawBuffer;

/// A picture with a depth buffer that a camera can draw into.
class RenderTarget {
public:
    /// Throws `std::invalid_argument` unless both are from 1 to `Bitmap::kLargestSide`.
    RenderTarget(int width, int height);
    ~RenderTarget();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// What was last drawn into it, opaque; black when nothing was, as without pixels.
    Bitmap Read() const;
    /// Makes its buffers, which the first draw into it would make otherwise: for a large one that
    /// takes several milliseconds.
    void MakeBuffers();

private:
    friend class Graphics;
    int width_;
    int height_;
    std::unique_ptr<DrawBuffer> buffer_;
};

}  // namespace Engine
