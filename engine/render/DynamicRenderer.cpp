/*
 * Builds quads and ribbons as indexed triangles, and hands a renderer without a mesh to the
 * painter as geometry. Both shapes append vertices in pairs, and JoinPairs turns the newest two
 * pairs into two triangles.
 */
#include "engine/render/DynamicRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {
namespace {

/// Joins the last two pairs of vertices.
void JoinPairs(Geometry& geometry) {
    // Needs at least four vertices, and they must be the newest ones in the list.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size() - 4);
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) {
        geometry.indices.push_back(first + corner);
    }
}

}  // namespace

void Geometry::AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) {
    const PackedColor packed = Pack(color);
    vertices.push_back({center - right + up, {{0, 0}, packed}});
    vertices.push_back({center - right - up, {{0, 1}, packed}});
    vertices.push_back({center + right + up, {{1, 0}, packed}});
    vertices.push_back({center + right - up, {{1, 1}, packed}});
    JoinPairs(*this);
}

void Geometry::AddRibbon(std::span<const RibbonPoint> points, const View& view) {
    Vec3 across = view.up;
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next, which smooths the corners. At
        // either end the point itself stands in for the missing neighbour.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i - (i > 0)].position;
        const Vec3 side = Normalized(glm::cross(Normalized(along), view.Towards(point.position)));
        // Without a usable direction, as where neighbouring points coincide, the band keeps its
        // last one, or the view's up at the start.
        if (side != Vec3()) across = side;
        const Vec3 half = across * (point.width / 2);
        vertices.push_back({point.position + half, {{point.u, 0}, Pack(point.color)}});
        vertices.push_back({point.position - half, {{point.u, 1}, Pack(point.color)}});
        // The first point has nothing to join to, so three points make six vertices and twelve
        // indices, and a single point draws nothing.
        if (i > 0) JoinPairs(*this);
    }
}

DynamicRenderer::DynamicRenderer() {
    materials.push_back(Material::ForEffects());
}

void DynamicRenderer::Submit(Painter& painter) const {
    painter.AddGeometry(*this);
}

}  // namespace Engine
