#pragma once

#include "engine/render/DynamicRenderer.h"
#include "engine/render/Gradient.h"

namespace Engine {

/// A band that faces the camera. Its width, colour and texture run from its start to its end.
class RibbonRenderer : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    Bounds WorldBounds() const final;
    void Build(Geometry& geometry, const View& view) const final;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient gradient;

private:
    /// Adds the points that it runs through, in the world.
    virtual void Trace(std::vector<Vec3>& path) const = 0;

    mutable std::vector<Vec3> path_;
    mutable std::vector<Geometry::RibbonPoint> ribbon_;
};

}  // namespace Engine
