#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"

namespace Engine {

/// A picture in a texture.
struct Patch {
    /// 0 for a picture that could not be made, or has nothing to show.
    GLuint texture = 0;
    /// In pixels.
    Vec2 size;
    /// The texture coordinates of its bottom left and top right corners.
    Rect corners;
    /// The parts that are worth drawing, as fractions of it from the bottom left.
    std::vector<Rect> inked;
    /// The largest part that hides what is behind it wholly, in the same fractions; empty when it
    /// has none big enough to be worth knowing.
    Rect solid;
};

/// Packs small pictures into shared textures, so that they can be drawn together.
class Atlas {
public:
    /// A picture as the texture takes it, with what is known of its pixels.
    struct Framed {
        glm::ivec2 size{0};
        /// With the alpha multiplied in, and its edge repeated all round.
        std::vector<std::uint8_t> pixels;
        std::vector<Rect> inked;
        Rect solid;
    };

    /// The work of `Add` that needs no graphics driver, which any thread may do.
    static Framed Frame(const Bitmap& picture);
    Patch Add(const Framed& picture);
    Patch Add(const Bitmap& picture) { return Add(Frame(picture)); }
    size_t PixelCount() const { return pixelCount_; }

private:
    struct Shelf {
        GLuint texture;
        glm::ivec2 next;
        int height;
    };

    GLuint AddTexture(const glm::ivec2& size);
    Shelf& ShelfFor(const glm::ivec2& size);

    std::vector<Gl::Texture> textures_;
    std::vector<Shelf> shelves_;
    size_t pixelCount_ = 0;
};

}  // namespace Engine
