/*
 * Keeps triangles in buffers of the graphics device and draws parts of them. A mesh is uploaded by
 * the constructor with its points apart from its paints, so that Move can replace the points
 * alone, while Fill uploads geometry that has both interleaved. Welded makes a second set on first
 * use, with normals that Weld has merged by position.
 */
#include "engine/render/MeshBuffers.h"

#include <numeric>

namespace Engine {
namespace {

enum ShaderInput : GLuint { kPosition, kNormal, kUv, kColor };

/// In degrees of the faces that meet there.
constexpr float kSlightestCorner = 5;

// The offset is where the paint starts in a vertex, which is 0 in a buffer of paints alone.
void FeedPaint(size_t stride, size_t offset) {
    Gl::Attribute(kUv, 2, GL_FLOAT, stride, offset + offsetof(Mesh::Paint, uv));
    Gl::Attribute(kColor, 4, GL_UNSIGNED_BYTE, stride, offset + offsetof(Mesh::Paint, color));
}

std::vector<Mesh::Point> Weld(const Mesh& mesh) {
    // The normals come from the faces, as an unlit mesh has none of its own.
    std::vector<Mesh::Point> points;
    points.reserve(mesh.points.size());
    for (const Mesh::Point& point : mesh.points) points.push_back({point.position, {}});
    for (const Mesh::Part& part : mesh.parts) {
        for (size_t i = part.first; i < part.first + part.count; i += 3) {
            const auto corner = [&](size_t k) -> auto& { return points[mesh.indices[i + k % 3]]; };
            for (size_t k = 0; k < 3; ++k) {
                const Vec3 next = Normalized(corner(k + 1).position - corner(k).position);
                const Vec3 last = Normalized(corner(k + 2).position - corner(k).position);
                // Weighting by the angle makes it irrelevant how a face is cut: a square's corner
                // counts 90 whether one triangle has it or two share it at 45 each.
                corner(k).normal += Normalized(glm::cross(last, next)) * Angle(last, next);
            }
        }
    }

    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    const auto place = [&](size_t i) {
        const Vec3& at = points[i].position;
        return std::tuple(at.x, at.y, at.z);
    };
    std::ranges::sort(order, {}, place);
    for (size_t first = 0, end = 0; first < order.size(); first = end) {
        Vec3 sum;
        // Only exactly equal positions merge; the sort has made them neighbours.
        for (; end < order.size() && place(order[end]) == place(order[first]); ++end) {
            sum += points[order[end]].normal;
        }
        // The two sides of a sheet cancel out.
        if (glm::length(sum) < kSlightestCorner)
            sum = points[order[first]].position - mesh.bounds.Center();
        for (size_t i = first; i < end; ++i) points[order[i]].normal = Normalized(sum);
    }
    return points;
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    // The vertex array records the attributes and the index buffer, so it is bound first. An
    // attribute reads from the array buffer that is bound when it is set, so each follows its own
    // Fill.
    glBindVertexArray(array_.Id());
    points_.Fill(GL_ARRAY_BUFFER, mesh.points, GL_STATIC_DRAW);
    Gl::Attribute(kPosition, 3, GL_FLOAT, sizeof(Mesh::Point), offsetof(Mesh::Point, position));
    Gl::Attribute(kNormal, 3, GL_FLOAT, sizeof(Mesh::Point), offsetof(Mesh::Point, normal));
    paints_.Fill(GL_ARRAY_BUFFER, mesh.paints, GL_STATIC_DRAW);
    FeedPaint(sizeof(Mesh::Paint), 0);
    indices_.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
}

void MeshBuffers::Fill(const Geometry& geometry) const {
    using Vertex = Geometry::Vertex;
    glBindVertexArray(array_.Id());
    points_.Fill(GL_ARRAY_BUFFER, geometry.vertices);
    Gl::Attribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    FeedPaint(sizeof(Vertex), offsetof(Vertex, paint));
    // No array feeds this input here, so all vertices share one normal that points up.
    glVertexAttrib3f(kNormal, 0, 1, 0);
    indices_.Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
}

void MeshBuffers::Move(std::span<const Mesh::Point> points) const {
    points_.Fill(GL_ARRAY_BUFFER, points);
}

void MeshBuffers::Draw(Mesh::Part part) const {
    glBindVertexArray(array_.Id());
    // The offset is in bytes: a part that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(part.first * sizeof(std::uint32_t)));
}

const MeshBuffers& MeshBuffers::Welded(const Mesh& mesh) {
    if (!welded_) {
        welded_ = std::make_unique<MeshBuffers>(mesh);
        // Weld keeps the number and order of the points, so the indices already uploaded still
        // fit.
        welded_->Move(Weld(mesh));
    }
    return *welded_;
}

}  // namespace Engine
