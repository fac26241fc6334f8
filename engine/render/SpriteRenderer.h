#pragma once

#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// A flat picture in the scene, in its object's x and y, read the right way round along +z.
class SpriteRenderer final : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Bounds WorldBounds() const override;
    void Build(Geometry& geometry, const View& view) const override;

    Color color;
    Vec2 size{1};
    /// The point of the picture that lies on the object, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0.5f};
    /// Turns to the camera instead of with its object.
    bool facesCamera = false;
};

}  // namespace Engine
