#pragma once

#include "engine/ui/Canvases.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Polygon.h"

namespace Engine {

/// Gathers the shapes of all shown graphics and draws them in few batches. Masks and fills cut the
/// shapes themselves, so only a change of texture ends a batch. It needs pixels.
class CanvasPainter {
public:
    CanvasPainter();

    /// Starts making the pictures that drawing them will need, so that the drawing of the scene
    /// hides the wait. Pictures made at another scale, or too many, are dropped first. Tells
    /// `Graphics` the parts of the screen that graphics will cover wholly: what lies behind them
    /// there is not drawn.
    void Prepare(std::span<const ShownGraphic> graphics);
    /// After `Prepare` in the same frame.
    void Draw(std::span<const ShownGraphic> graphics);

    // For the graphic that is being painted. Areas are in its object's space.

    const ShownGraphic& Current() const { return *current_; }
    Pictures& GetPictures() { return pictures_; }
    void AddPlain(const Rect& area, const Color& color, std::span<const HalfPlane> cuts);
    /// Stretches a part of a picture, given in fractions, over the area.
    void AddPicture(const Patch& patch, const Rect& part, const Rect& area, const Color& color,
                    std::span<const HalfPlane> cuts = {});
    /// Draws what has been gathered, for a graphic that then draws by other means.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
    };
    struct Batch {
        /// 0 for plain colour.
        GLuint texture;
        GLsizei count;
    };

    /// A graphic in front that covers an area of the screen wholly.
    struct Hider {
        /// In the list being drawn.
        const ShownGraphic* graphic;
        Rect area;
    };

    void FindHiders(std::span<const ShownGraphic> graphics);
    void Add(GLuint texture, Polygon shape, const Color& color, std::span<const HalfPlane> cuts);
    /// Keeps what none of the hiders from this one on covers, in pieces if a hider covers much.
    void Keep(GLuint texture, const Polygon& shape, const glm::u8vec4& tint, size_t hider);

    Gl::Program plain_;
    Gl::Program textured_;
    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
    Pictures pictures_;
    float scaleFactor_ = 0;
    Vec2 screenSize_;
    const ShownGraphic* current_ = nullptr;
    /// In the order of their graphics.
    std::vector<Hider> hiders_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
