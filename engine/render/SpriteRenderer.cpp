/*
 * Draws a flat quad either along its object's axes or along the camera's, and bounds it to match.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("facesCamera", &SpriteRenderer::facesCamera);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds flat{{-pivot * size, 0}, {(1.0f - pivot) * size, 0}};
    if (!facesCamera) return flat.Transformed(Object().WorldMatrix());
    // Facing the camera it may turn any way, so the bounds reach as far as its farthest corner: 5
    // for a 6 by 8 picture with a central pivot at scale 1.
    const float reach = glm::length(glm::max(-flat.min, flat.max) * Object().Scale());
    return {Object().Position() - reach, Object().Position() + reach};
}

void SpriteRenderer::Build(Geometry& geometry, const View& view) const {
    const Mat4& world = Object().WorldMatrix();
    const Vec3 scale = Object().Scale();
    const Vec3 width = (facesCamera ? view.right * scale.x : Vec3(world[0])) * size.x;
    const Vec3 height = (facesCamera ? view.up * scale.y : Vec3(world[1])) * size.y;
    // The quad is placed by its centre, which a pivot of (0, 0) shifts by half the width and
    // height.
    geometry.AddQuad(Vec3(world[3]) + width * (0.5f - pivot.x) + height * (0.5f - pivot.y),
                     width * 0.5f, height * 0.5f, color);
}

}  // namespace Engine
