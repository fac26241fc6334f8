#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/ShaderProgram.h"

namespace Engine {

/// Gathers what one camera sees, sorts it and draws it. Private to the engine.
class Painter {
public:
    /// How a view goes to the driver: in up to `parts` parts as they are drawn, each of at least
    /// `least` triangles. One part waits for the whole view.
    struct Batches {
        int parts = 1;
        int least = 0;
    };

    Painter(Graphics::Counts& counts, Batches batches);

    /// Starts a view of the pixels that will be the viewport, of which nothing will show in the
    /// `unseen` ones. The light may be null.
    void Begin(const View& view, const Rect& pixels, const Light* light, bool withShadows,
               std::span<const Rect> unseen = {});
    /// Takes the renderer, unless it would not show, and its shadow.
    void Add(const Renderer& renderer);
    /// Draws it all into the bound framebuffer and viewport.
    void Finish();

    /// Fills the viewport with a picture, changing its saturation as a `Volume` does.
    void Show(const Gl::Texture& picture, float saturation);

    // For the renderer being added.

    /// `deformed` is null for a mesh as it was modelled.
    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const MeshBuffers* deformed);
    void AddGeometry(const DynamicRenderer& renderer);
    /// The soft shadow of the egg that fits a box.
    void AddShadow(const Bounds& box, const Mat4& toWorld);
    /// A copy to work on, good until the next.
    std::span<Mesh::Point> Scratch(std::span<const Mesh::Point> points);

private:
    struct Item {
        const Material* material;
        const MeshBuffers* buffers;
        Mesh::Part part;
        Mat4 toWorld{1};
        Bounds shape{};
        /// What swells into its outline; null without one.
        const MeshBuffers* hull = nullptr;
        Material::Blending blending{};
        /// The pixels it is kept to, if not the whole view.
        std::optional<Rect> scissor = std::nullopt;
    };
    struct Turn {
        auto operator<=>(const Turn&) const = default;

        int queue;
        int sortingOrder;
        float distance;
        size_t item;
    };

    /// Keeps the renderer being added to where it can show; false if that is nowhere.
    bool FindScissor(const Renderer& renderer);
    /// Whether the box, and any outline round what is in it, would fall wholly in unseen pixels.
    bool IsUnseen(const Bounds& bounds) const;
    /// From -1 to 1 across the view.
    Vec2 ToPixels(const Vec2& at) const;
    void Enqueue(Item item, int sortingOrder, const Bounds& bounds);
    void DrawOutlines();
    void Draw(const Item& item, const Material& material, const MeshBuffers& buffers);

    Graphics::Counts& counts_;
    Batches batches_;
    Material shadow_{"Shadow"};
    Material outline_{"Outline"};
    Material grade_{"Grade"};
    /// Held so that no scene load has them compiled again.
    std::vector<Asset<Shader>> common_;

    ShaderProgram::Pass pass_;
    Rect area_;
    Frustum frustum_;
    std::span<const Rect> unseen_;
    std::optional<float> shadowHeight_;
    const Renderer* adding_ = nullptr;
    Bounds addingBounds_;
    std::optional<Rect> addingScissor_;

    std::vector<Item> items_;
    std::vector<Turn> turns_;
    std::vector<Mesh::Point> scratch_;
    std::vector<const Texture*> textures_;
    Geometry geometry_;
    Geometry shadows_;
    MeshBuffers geometryBuffers_;
    MeshBuffers shadowBuffers_;
};

}  // namespace Engine
