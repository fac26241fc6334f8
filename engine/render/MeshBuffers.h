#pragma once

#include <memory>

#include "engine/render/DynamicRenderer.h"
#include "engine/render/Gl.h"

namespace Engine {

/// Vertices and indices where the graphics device can draw them, laid out for shaders/Common.glsl.
class MeshBuffers {
public:
    /// For geometry that is made anew each time.
    MeshBuffers() = default;
    explicit MeshBuffers(const Mesh& mesh);

    void Fill(const Geometry& geometry) const;
    /// Replaces the points of the mesh that it was made from.
    void Move(std::span<const Mesh::Point> points) const;
    void Draw(Mesh::Part part) const;

    /// The mesh with one normal at each place, so that it swells without tearing at hard edges.
    const MeshBuffers& Welded(const Mesh& mesh);

private:
    Gl::VertexArray array_;
    Gl::Buffer points_;
    Gl::Buffer paints_;
    Gl::Buffer indices_;
    std::unique_ptr<MeshBuffers> welded_;
};

}  // namespace Engine
