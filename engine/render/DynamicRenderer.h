#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace Engine {

/// Triangles in the world that are made anew for each view.
class Geometry {
public:
    struct Vertex {
        Vec3 position;
        Mesh::Paint paint;
    };
    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
        /// The texture's horizontal coordinate; the vertical one runs across.
        float u;
    };

    /// The whole texture on a rectangle; `right` and `up` reach from its centre to its edges. With
    /// those of the view, it faces the camera.
    void AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color);
    /// A band through the points that turns its face to the viewer.
    void AddRibbon(std::span<const RibbonPoint> points, const View& view);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A renderer without a mesh: a sprite, a line, a trail, particles. It starts with one material,
/// `Material::ForEffects`.
class DynamicRenderer : public Renderer {
public:
    DynamicRenderer();

    /// Adds what it looks like now. It is called only when its bounds are in a view being drawn.
    virtual void Build(Geometry& geometry, const View& view) const = 0;

private:
    void Submit(Painter& painter) const final;
};

}  // namespace Engine
